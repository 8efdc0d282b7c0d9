/*
 * Builds database fixtures for tests: SQLite files made by running a script through the sqlite3
 * client, and fresh PostgreSQL or MariaDB databases on a server named by environment variables.
 * Each is returned as an ODBC connection string, or as an empty string on any failure. Every
 * external client goes through runTool, which retries only failures to connect. Server checks are
 * cached per host, port and user for the life of the process. When a run marks a server as
 * required, its absence fails the running test. writeOdbcIni and writeProvidersFile point ODBCINI
 * and QUILLMERE_PROVIDERS at files they write, so they must run before anything that reads those
 * variables.
 */
#include "support/fixture_db.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <QtDebug>

#include <atomic>

namespace testsupport
{

namespace
{

// Succeeds only on a normal exit with code 0 within two minutes. If stderr holds one of the two
// connect messages, it tries again, up to three attempts 2 seconds apart. A third unreached
// attempt, or any other failure, logs the command, stderr and the process error, and returns
// false.
bool runTool(const QString& program, const QStringList& arguments, const QString& inputFile = QString())
{
    // A client that could not reach a server busy with a loaded machine tries again; any
    // other failure is the fixture's own.
    for (int attempt = 1;; ++attempt) {
        QProcess process;
        // When given, the file becomes the client's whole stdin, which is how scripts reach
        // sqlite3 and mariadb.
        if (!inputFile.isEmpty())
            process.setStandardInputFile(inputFile);
        process.start(program, arguments);
        if (process.waitForFinished(120000) && process.exitStatus() == QProcess::NormalExit &&
            process.exitCode() == 0)
            return true;
        const QString error = QString::fromLocal8Bit(process.readAllStandardError());
        const bool unreached = error.contains(QLatin1String("Can't connect")) ||
                               error.contains(QLatin1String("could not connect"));
        if (!unreached || attempt == 3) {
            qWarning().noquote() << program << arguments.join(QLatin1Char(' ')) << "failed:" << error
                                 << process.errorString();
            return false;
        }
        qWarning().noquote() << program << "could not reach its server, trying again:" << error.trimmed();
        QThread::sleep(2);
    }
}

// Joins the lines and adds a trailing newline, so an empty list writes just "\n". Text mode turns
// each newline into the platform's line ending.
bool writeLines(const QString& path, const QStringList& lines)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qWarning().noquote() << "cannot write" << path << file.errorString();
        return false;
    }
    file.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    return true;
}

} // namespace

// A relative name resolves under the build-time QUILLMERE_FIXTURES_DIR, so "orders.sql" becomes
// that folder plus "/orders.sql".
QString fixturePath(const QString& script)
{
    if (QFileInfo(script).isAbsolute())
        return script;
    return QStringLiteral(QUILLMERE_FIXTURES_DIR) + QLatin1Char('/') + script;
}

// In Qt, WriteOnly truncates, so an existing file is replaced. The text is written up to its
// terminating NUL, and an empty path reports an open or write failure.
QString writeFixtureScript(const QString& dir, const QString& name, const char* text)
{
    const QString path = QDir(dir).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) < 0)
        return {};
    return path;
}

// The database file takes the script's complete base name, so "shop.orders.sql" gives
// "shop.orders.db" in dir.
QString sqliteFixture(const QString& script, const QString& dir)
{
    const QString path = fixturePath(script);
    if (!QFileInfo::exists(path)) {
        qWarning().noquote() << "no fixture script" << path;
        return {};
    }
    const QString file = QDir(dir).filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".db"));
    // Removing any earlier file makes the script build on an empty database. With -bail, sqlite3
    // stops at the first failing statement and exits nonzero, so runTool sees the failure.
    QFile::remove(file);
    if (!runTool(QStringLiteral("sqlite3"), {QStringLiteral("-bail"), file}, path))
        return {};
    return QStringLiteral("DRIVER=SQLite3;Database=%1;").arg(file);
}

// Reads the Database value whatever its case, up to the next semicolon. A string without one gives
// an empty result.
QString sqliteFile(const QString& connectionString)
{
    static const QRegularExpression database(QStringLiteral("Database=([^;]*)"),
                                             QRegularExpression::CaseInsensitiveOption);
    return database.match(connectionString).captured(1);
}

namespace
{

QStringList psqlServerArguments(const QString& host, const QString& port, const QString& user)
{
    // -X skips the user's psqlrc, and ON_ERROR_STOP makes psql exit nonzero at the first error
    // instead of running on.
    return {QStringLiteral("-h"), host,
            QStringLiteral("-p"), port,
            QStringLiteral("-U"), user,
            QStringLiteral("-X"), QStringLiteral("-q"),
            QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1")};
}

// Whether the server answers a query; asked once per server in a process.
bool pgAnswers(const QString& host, const QString& port, const QString& user)
{
    // A false answer is cached too, so a server that comes up later in the same process stays
    // unseen.
    static QHash<QString, bool> answers;
    const QString key = host + QLatin1Char(':') + port + QLatin1Char(':') + user;
    if (!answers.contains(key))
        answers.insert(key, runTool(QStringLiteral("psql"),
                                    psqlServerArguments(host, port, user) +
                                        QStringList{QStringLiteral("-d"), QStringLiteral("postgres"),
                                                    QStringLiteral("-c"), QStringLiteral("SELECT 1")}));
    return answers.value(key);
}

// The server a run names with QUILLMERE_<kind>_HOST, _PORT and _USER.
struct TestServer {
    QString host, port, user;
    // Counts as named only when all three variables are set and non-empty.
    bool named() const { return !host.isEmpty() && !port.isEmpty() && !user.isEmpty(); }
};

TestServer testServer(const char* kind)
{
    // For kind "PG" and part "HOST" this reads QUILLMERE_PG_HOST. An unset variable reads as
    // empty.
    const auto variable = [kind](const char* part) {
        return qEnvironmentVariable(QStringLiteral("QUILLMERE_%1_%2")
                                        .arg(QLatin1String(kind), QLatin1String(part))
                                        .toLatin1()
                                        .constData());
    };
    return {variable("HOST"), variable("PORT"), variable("USER")};
}

// Whether the named server answers. When it does not and the run started one, the running
// test fails: the caller skips, and that skip counts as a failure.
bool serverAvailable(const TestServer& server, bool answers, bool required, const char* product,
                     const char* kind)
{
    if (server.named() && answers)
        return true;
    if (required) {
        const QString why =
            server.named()
                ? QStringLiteral("the %1 test server does not answer, although this run started one")
                      .arg(QLatin1String(product))
                : QStringLiteral(
                      "QUILLMERE_%1_HOST, QUILLMERE_%1_PORT and QUILLMERE_%1_USER are not set, although "
                      "this run started a %2 test server")
                      .arg(QLatin1String(kind), QLatin1String(product));
        // qFail records the failure against the running test, and the function still returns false
        // so the caller can stop there.
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
    }
    return false;
}

// A database name of its own for a fixture script: unique per process and call, so tests
// running in parallel never share a database.
QString freshDatabaseName(const QString& scriptPath)
{
    // For "order-lines.sql", process 4120 and a third call, this gives qm_order_lines_4120_3. The
    // name goes into CREATE DATABASE unquoted, so hyphens become underscores.
    static std::atomic<int> counter{0};
    return QStringLiteral("qm_%1_%2_%3")
        .arg(QFileInfo(scriptPath).completeBaseName().toLower().replace(QLatin1Char('-'), QLatin1Char('_')))
        .arg(QCoreApplication::applicationPid())
        .arg(++counter);
}

} // namespace

bool pgRequired()
{
    // Only the exact value "1" counts. "true" or "yes" do not.
    return qEnvironmentVariable("QUILLMERE_PG_REQUIRED") == QLatin1String("1");
}

bool pgAvailable()
{
    const TestServer server = testServer("PG");
    // The server is asked only once it is named, so psql never runs with empty host, port or user.
    return serverAvailable(server, server.named() && pgAnswers(server.host, server.port, server.user),
                           pgRequired(), "PostgreSQL", "PG");
}

QString pgFixture(const QString& script)
{
    if (!pgAvailable())
        return {};
    const QString path = fixturePath(script);
    // Reads the same environment variables again, which pgAvailable has just found complete.
    const auto [host, port, user] = testServer("PG");
    const QString name = freshDatabaseName(path);
    const QStringList server = psqlServerArguments(host, port, user);
    // The database is created from the postgres maintenance database. The script then runs inside
    // the new one through -f.
    if (!runTool(QStringLiteral("psql"),
                 server + QStringList{QStringLiteral("-d"), QStringLiteral("postgres"), QStringLiteral("-c"),
                                      QStringLiteral("CREATE DATABASE %1").arg(name)}))
        return {};
    if (!runTool(QStringLiteral("psql"),
                 server + QStringList{QStringLiteral("-d"), name, QStringLiteral("-f"), path}))
        return {};
    // The password is left empty, and BoolsAsChar=0 is passed to the PostgreSQL driver.
    return QStringLiteral(
               "DRIVER={PostgreSQL Unicode};Server=%1;Port=%2;Database=%3;Uid=%4;Pwd=;BoolsAsChar=0;")
        .arg(host, port, name, user);
}

namespace
{

QStringList mariadbServerArguments(const QString& host, const QString& port, const QString& user)
{
    // --no-defaults ignores option files, and --protocol=tcp forces a network connection even to a
    // local host.
    return {QStringLiteral("--no-defaults"), QStringLiteral("--protocol=tcp"), QStringLiteral("-h"), host,
            QStringLiteral("-P"), port, QStringLiteral("-u"), user,
            // A server starved by a loaded machine may take its time to accept.
            QStringLiteral("--connect-timeout=60"), QStringLiteral("--batch")};
}

bool mariadbAnswers(const QString& host, const QString& port, const QString& user)
{
    static QHash<QString, bool> answers;
    const QString key = host + QLatin1Char(':') + port + QLatin1Char(':') + user;
    // Cached like pgAnswers, under the same host:port:user key.
    if (!answers.contains(key))
        answers.insert(key, runTool(QStringLiteral("mariadb"),
                                    mariadbServerArguments(host, port, user) +
                                        QStringList{QStringLiteral("-e"), QStringLiteral("SELECT 1")}));
    return answers.value(key);
}

} // namespace

bool mariadbRequired()
{
    return qEnvironmentVariable("QUILLMERE_MARIADB_REQUIRED") == QLatin1String("1");
}

bool mariadbAvailable()
{
    const TestServer server = testServer("MARIADB");
    return serverAvailable(server, server.named() && mariadbAnswers(server.host, server.port, server.user),
                           mariadbRequired(), "MariaDB", "MARIADB");
}

QString mariadbFixture(const QString& script)
{
    if (!mariadbAvailable())
        return {};
    const QString path = fixturePath(script);
    const auto [host, port, user] = testServer("MARIADB");
    const QString name = freshDatabaseName(path);
    const QStringList server = mariadbServerArguments(host, port, user);
    if (!runTool(QStringLiteral("mariadb"),
                 server + QStringList{QStringLiteral("-e"), QStringLiteral("CREATE DATABASE %1").arg(name)}))
        return {};
    // The name as a positional argument selects the new database, and the script arrives on stdin.
    if (!runTool(QStringLiteral("mariadb"), server + QStringList{name}, path))
        return {};
    return QStringLiteral("DRIVER={MariaDB Unicode};Server=%1;Port=%2;Database=%3;Uid=%4;Pwd=;")
        .arg(host, port, name, user);
}

// Each source becomes a bracketed name, its body lines and a blank line. Setting ODBCINI here
// affects this process and any client it starts afterwards.
QString writeOdbcIni(const QString& dir, const QList<QPair<QString, QStringList>>& dataSources)
{
    QStringList lines;
    for (const auto& [name, body] : dataSources) {
        lines << QLatin1Char('[') + name + QLatin1Char(']');
        lines << body;
        lines << QString();
    }
    const QString path = QDir(dir).filePath(QStringLiteral("odbc.ini"));
    if (!writeLines(path, lines))
        return {};
    qputenv("ODBCINI", QFile::encodeName(path));
    return path;
}

QString writeProvidersFile(const QString& dir, const QStringList& lines)
{
    const QString path = QDir(dir).filePath(QStringLiteral("providers.ini"));
    if (!writeLines(path, lines))
        return {};
    // Same as writeOdbcIni, but the file is providers.ini and the variable is QUILLMERE_PROVIDERS.
    // An empty path means the file could not be written, and the variable is left unchanged.
    qputenv("QUILLMERE_PROVIDERS", QFile::encodeName(path));
    return path;
}

} // namespace testsupport
