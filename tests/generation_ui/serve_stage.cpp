// The web solution served: generated through the program over the shape fixtures on SQLite,
// compiled as its project file asks, copied byte for byte into a folder served by Mono's
// ASP.NET host behind nginx on loopback, and every edit page driven by a headless Chromium
// through WebDriver (serve_stage/serve_driver.py), each action checked against the database.
//
// What Debian's Mono lacks is made for the stage alone, in its temporary folder: the pages'
// markup is compiled at run time through a `vbnc` (serve_stage/vbnc) that passes the call to
// the .NET SDK's Roslyn VB compiler; the VB runtime functions that compiler's embedded
// runtime lacks are a module of their own (serve_stage/VbRuntime.vb); the run stage's OleDb
// stand-in hands the data layer's calls to System.Data.Odbc; and the code is compiled
// against a copy of Mono's System.Data without its OleDb namespace (serve_stage/StripOleDb.cs),
// run against the real one. The host's own configuration reads the pages as Windows-1252;
// nginx lifts its request body limit and names the responses' character set.
//
// Without one of the tools the test skips and says which; with QUILLMERE_COMPILE_REQUIRED=1
// (set by CI) it fails instead.

#include "fake_run_window.h"
#include "fixture_scripts.h"
#include "generation_ui/generator_steps.h"
#include "support/fixture_db.h"
#include "vb_build.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>

namespace
{

constexpr int kCompileTimeoutMs = 120'000;
// The driver has what is left of the test's own limit (CTest's 300 s, less a margin to stop
// the servers and report), and never less than a minute: a loaded machine slows the first
// compile of each page, not the checks.
constexpr qint64 kStageBudgetMs = 285'000;
constexpr qint64 kLeastDriverMs = 60'000;
constexpr int kStopTimeoutMs = 10'000;
const QString kReferences = QStringLiteral("/usr/lib/mono/4.5-api");
const QString kMonoConfig = QStringLiteral("/etc/mono");
const QString kPython = QStringLiteral("/usr/bin/python3");

// The shapes' tables whose rows can be read (audit_log is a view of a dropped table, and
// audit_note's page lists it), a table that references itself among them, and the served
// shapes of serve/pages_sqlite.sql.
const QStringList kTables = {"Store",  "Staff",    "Shipper",  "Phone", "Orders", "Products", "Order Details",
                             "Select", "Employee", "Category", "Item",  "Stock",  "Reading"};

QString stageSource(const QString& file)
{
    return QStringLiteral(QUILLMERE_SOURCE_DIR "/tests/generation_ui/serve_stage/") + file;
}

QString program(const QString& name)
{
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    return found;
}

// The folder of the newest SDK's Roslyn compilers (csc.dll, vbc.dll), or an empty text.
QString roslynFolder()
{
    const vbbuild::DotnetRun sdks =
        vbbuild::runDotnet({QStringLiteral("--list-sdks")}, QDir::tempPath(), 30'000);
    static const QRegularExpression line(QStringLiteral("^(\\S+) \\[(.+)\\]$"),
                                         QRegularExpression::MultilineOption);
    QString folder;
    for (auto it = line.globalMatch(sdks.output); it.hasNext();) {
        const QRegularExpressionMatch sdk = it.next();
        folder = sdk.captured(2) + QLatin1Char('/') + sdk.captured(1) + QStringLiteral("/Roslyn/bincore");
    }
    return QFile::exists(folder + QStringLiteral("/vbc.dll")) ? folder : QString();
}

// Mono.Cecil as Mono ships it in its global assembly cache.
QString cecil()
{
    QDirIterator it(QStringLiteral("/usr/lib/mono/gac/Mono.Cecil"), {QStringLiteral("Mono.Cecil.dll")},
                    QDir::Files, QDirIterator::Subdirectories);
    QStringList found;
    while (it.hasNext())
        found << it.next();
    found.sort();
    return found.isEmpty() ? QString() : found.last();
}

// A port free on loopback now.
int freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
        port = ntohs(address.sin_port);
    ::close(fd);
    return port;
}

bool writeText(const QString& path, const QString& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

// Copies a folder's files and subfolders as they are.
bool copyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    const QDir source(from);
    for (const QFileInfo& entry : source.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !copyTree(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// The files of `site` that differ from those of `project`, or that only one holds; the
// site's bin/ aside.
QStringList differences(const QString& project, const QString& site)
{
    QStringList found;
    auto files = [](const QString& root) {
        QStringList names;
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            names << QDir(root).relativeFilePath(it.next());
        names.sort();
        return names;
    };
    QStringList served = files(site);
    served.removeIf([](const QString& name) { return name.startsWith(u"bin/"); });
    const QStringList written = files(project);
    if (served != written)
        found << QStringLiteral("written: %1; served: %2").arg(written.join(u", "), served.join(u", "));
    for (const QString& name : written) {
        QFile a(project + QLatin1Char('/') + name), b(site + QLatin1Char('/') + name);
        if (!a.open(QIODevice::ReadOnly) || !b.open(QIODevice::ReadOnly) || a.readAll() != b.readAll())
            found << name;
    }
    return found;
}

// One server, started in a process group of its own and stopped by its PID.
class Server
{
public:
    ~Server() { stop(); }

    bool start(const QString& command, const QStringList& arguments, const QProcessEnvironment& environment,
               const QString& log)
    {
        process_.setProgram(command);
        process_.setArguments(arguments);
        process_.setProcessEnvironment(environment);
        process_.setStandardOutputFile(log);
        process_.setStandardErrorFile(log, QIODevice::Append);
        process_.setChildProcessModifier([] { ::setpgid(0, 0); });
        process_.start();
        return process_.waitForStarted(10'000);
    }

    bool running() const { return process_.state() == QProcess::Running; }

    // Ends it and what it started: a request to end, then a kill after the time limit.
    void stop()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        const pid_t group = pid_t(process_.processId());
        ::kill(-group, SIGTERM);
        if (!process_.waitForFinished(kStopTimeoutMs)) {
            ::kill(-group, SIGKILL);
            process_.waitForFinished(kStopTimeoutMs);
        }
    }

private:
    QProcess process_;
};

// A process run to its end within `timeoutMs`; its output, or why it did not end.
struct Ran {
    bool ok = false;
    QString output;
};

Ran runProcess(const QString& command, const QStringList& arguments, int timeoutMs,
               const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setChildProcessModifier([] { ::setpgid(0, 0); });
    process.start(command, arguments);
    if (!process.waitForStarted(10'000))
        return {false, command + QStringLiteral(" did not start")};
    if (!process.waitForFinished(timeoutMs)) {
        ::kill(-pid_t(process.processId()), SIGKILL);
        process.waitForFinished(kStopTimeoutMs);
        return {false, command + QStringLiteral(" did not end within %1 s:\n").arg(timeoutMs / 1000) +
                           QString::fromUtf8(process.readAll())};
    }
    const QString output = QString::fromUtf8(process.readAll());
    return {process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0, output};
}

} // namespace

class ServeStageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QStringList missing;
        auto need = [&](QString& path, const QString& found, const QString& what) {
            path = found;
            if (path.isEmpty())
                missing << what;
        };
        need(dotnet, vbbuild::dotnetProgram(), QStringLiteral("the .NET SDK (dotnet)"));
        if (!dotnet.isEmpty())
            need(roslyn, roslynFolder(), QStringLiteral("the SDK's Roslyn compilers"));
        need(mono, program(QStringLiteral("mono")), QStringLiteral("mono (mono-devel)"));
        need(host, program(QStringLiteral("fastcgi-mono-server4")),
             QStringLiteral("fastcgi-mono-server4 (mono-fastcgi-server4)"));
        need(nginx, program(QStringLiteral("nginx")), QStringLiteral("nginx"));
        need(chromium, program(QStringLiteral("chromium")), QStringLiteral("chromium"));
        need(chromedriver, program(QStringLiteral("chromedriver")),
             QStringLiteral("chromedriver (chromium-driver)"));
        need(cecilPath, cecil(), QStringLiteral("Mono.Cecil (mono-devel)"));
        if (!QFile::exists(kReferences + QStringLiteral("/System.Web.dll")))
            missing << QStringLiteral("Mono's reference assemblies (mono-devel)");
        if (!QFile::exists(kMonoConfig + QStringLiteral("/4.5/web.config")))
            missing << QStringLiteral("Mono's configuration (%1)").arg(kMonoConfig);
        if (!runProcess(kPython, {QStringLiteral("-c"), QStringLiteral("import selenium")}, 30'000).ok)
            missing << QStringLiteral("Selenium for %1 (python3-selenium)").arg(kPython);
        if (!missing.isEmpty()) {
            const QByteArray why = "the edit pages were not served: missing " + missing.join(u", ").toUtf8();
            if (vbbuild::compileRequired())
                QFAIL(why.constData());
            QSKIP(why.constData());
        }
    }

    // The shapes and the served shapes in one SQLite database, every page driven.
    void sqlitePages()
    {
        QElapsedTimer& clock = stageClock;
        clock.start();
        dir = vbbuild::groupFolder();
        QVERIFY(dir->isValid());
        // nginx's workers, another user when run as root, read the served copy.
        QVERIFY(QFile::setPermissions(dir->path(), QFile::permissions(dir->path()) | QFile::ReadOther |
                                                       QFile::ExeOther | QFile::ReadGroup | QFile::ExeGroup));
        const QString script = stagefixtures::joined(
            dir->path(), {QStringLiteral("shapes_sqlite.sql"), QStringLiteral("serve/pages_sqlite.sql")},
            stagefixtures::forSqliteDriver);
        QVERIFY2(!script.isEmpty(), "the fixture scripts could not be read");
        const QString connection = testsupport::sqliteFixture(script, dir->path());
        QVERIFY2(!connection.isEmpty(), "the fixture could not be built");

        const QString project = generate(connection);
        QVERIFY(!project.isEmpty());
        const QString site = dir->filePath(QStringLiteral("site"));
        QVERIFY(copyTree(project, site));
        compile(site);
        if (QTest::currentTestFailed())
            return;
        qInfo().noquote()
            << QStringLiteral("generated and compiled in %1 s").arg(clock.elapsed() / 1000.0, 0, 'f', 1);
        serveAndDrive(site, testsupport::sqliteFile(connection));
        // The served copy is what the program wrote, byte for byte, a bin/ folder added.
        const QStringList changed = differences(project, site);
        QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u'\n')));
        qInfo().noquote() << QStringLiteral("whole stage %1 s").arg(clock.elapsed() / 1000.0, 0, 'f', 1);
    }

    void cleanupTestCase() { dir.reset(); }

private:
    // The web solution through the program; the project folder, or an empty text.
    QString generate(const QString& connection)
    {
        const QString out = dir->filePath(QStringLiteral("out/"));
        const QString project = out + QStringLiteral("Serve_Web/");
        const QString sheet = dir->filePath(QStringLiteral("look.css"));
        if (!writeText(sheet, QStringLiteral("body { font-family: sans-serif }\nH2 { color: #336 }\n")))
            return {};
        FakeRunWindow window;
        window.database.setString(connection);
        const platform::ado::Status opened = window.database.open();
        if (!opened.ok) {
            QTest::qFail(qPrintable(opened.message), __FILE__, __LINE__);
            return {};
        }
        generators::RunInputs& in = window.values.run;
        in.pn = out;
        in.dbn = QStringLiteral("Serve_");
        in.gn = {true, true, true};
        in.gnn = {QStringLiteral("Serve_Access.vb"), QStringLiteral("Serve_Manager.vb"),
                  QStringLiteral("Serve_Classes.vb")};
        in.gwcf = true;
        in.gcfk = true;
        in.tdn1 = kTables;
        in.cnxstr = connection;
        in.net_ns = QStringLiteral("OleDB");
        in.net_prefix = QStringLiteral("OleDB");
        in.ppg = project;
        in.solutionVisible = true;
        window.values.solution.sng = QStringLiteral("Serve_");
        window.values.solution.spg = out;
        window.values.solution.png = QStringLiteral("Serve_Web");
        window.values.solution.ppg = project;
        window.values.solution.stcss = sheet;
        window.dialogVisible = true;
        if (!QDir().mkpath(out))
            return {};
        generation_ui::generateSolution(window);
        // The names the run gave are told below its end; a name that will not compile is a fault.
        if (window.messages.size() != 1 || !window.messages.first().startsWith(u"End of Generation") ||
            window.messages.first().contains(u"will not compile")) {
            QTest::qFail(qPrintable(window.messages.join(u" | ")), __FILE__, __LINE__);
            return {};
        }
        return project;
    }

    // Roslyn through `dotnet`, within the time limit; a failure names what it said.
    bool roslyn_(const QString& compiler, const QStringList& arguments, const QString& what)
    {
        const vbbuild::DotnetRun run = vbbuild::runDotnet(
            QStringList{roslyn + QLatin1Char('/') + compiler} + arguments, dir->path(), kCompileTimeoutMs);
        if (run.ran && run.exitCode == 0)
            return true;
        QTest::qFail(qPrintable(what + ": " + run.failure + '\n' + run.output.right(8000)), __FILE__,
                     __LINE__);
        return false;
    }

    // The System.Data copy, the OleDb stand-in and the project, into the site's bin/.
    void compile(const QString& site)
    {
        const QString bin = site + QStringLiteral("/bin/");
        QVERIFY(QDir().mkpath(bin));
        const QString tools = dir->filePath(QStringLiteral("tools/"));
        QVERIFY(QDir().mkpath(tools));
        const QString strip = tools + QStringLiteral("StripOleDb.exe");
        const QString systemData = tools + QStringLiteral("System.Data.dll");
        const QStringList framework = {QStringLiteral("-noconfig"), QStringLiteral("-nologo"),
                                       QStringLiteral("-nostdlib"),
                                       QStringLiteral("-r:") + kReferences + QStringLiteral("/mscorlib.dll"),
                                       QStringLiteral("-r:") + kReferences + QStringLiteral("/System.dll")};
        if (!roslyn_(QStringLiteral("csc.dll"),
                     framework +
                         QStringList{QStringLiteral("-r:") + kReferences + QStringLiteral("/System.Core.dll"),
                                     QStringLiteral("-r:") + cecilPath, QStringLiteral("-out:") + strip,
                                     stageSource(QStringLiteral("StripOleDb.cs"))},
                     QStringLiteral("StripOleDb")))
            return;
        const Ran stripped = runProcess(
            mono, {strip, kReferences + QStringLiteral("/System.Data.dll"), systemData}, kCompileTimeoutMs);
        QVERIFY2(stripped.ok, qPrintable(stripped.output));
        if (!roslyn_(QStringLiteral("csc.dll"),
                     framework +
                         QStringList{QStringLiteral("-target:library"), QStringLiteral("-r:") + systemData,
                                     QStringLiteral("-out:") + bin + QStringLiteral("OleDbStandIn.dll"),
                                     QStringLiteral(QUILLMERE_SOURCE_DIR
                                                    "/tests/generation_ui/run_stage/OleDbStandIn.cs")},
                     QStringLiteral("the OleDb stand-in")))
            return;

        QString error;
        const QDir folder(site);
        const QStringList projects = folder.entryList({QStringLiteral("*.vbproj")}, QDir::Files);
        QCOMPARE(projects.size(), 1);
        const std::optional<vbbuild::VbProject> vbproj =
            vbbuild::readVbProject(folder.filePath(projects.first()), &error);
        QVERIFY2(vbproj, qPrintable(error));
        QStringList arguments = {
            QStringLiteral("-noconfig"),
            QStringLiteral("-nologo"),
            QStringLiteral("-nostdlib"),
            QStringLiteral("-sdkpath:") + kReferences,
            QStringLiteral("-vbruntime*"),
            QStringLiteral("-target:library"),
            QStringLiteral("-codepage:1252"),
            QStringLiteral("-out:") + bin + vbproj->assemblyName + QStringLiteral(".dll"),
            QStringLiteral("-rootnamespace:") + vbproj->rootNamespace,
            QStringLiteral("-optionstrict") + (vbproj->optionStrict == u"On" ? u'+' : u'-'),
            QStringLiteral("-optionexplicit") + (vbproj->optionExplicit == u"Off" ? u'-' : u'+'),
            QStringLiteral("-optioncompare:") + vbproj->optionCompare.toLower(),
            QStringLiteral("-r:mscorlib.dll"),
            QStringLiteral("-r:") + bin + QStringLiteral("OleDbStandIn.dll")};
        for (const QString& reference : vbproj->references) {
            arguments << QStringLiteral("-r:") +
                             (reference == u"System.Data" ? systemData : reference + QStringLiteral(".dll"));
        }
        // The project's code reads its settings through System.Configuration, as its host does.
        if (!vbproj->references.contains(u"System.Configuration"))
            arguments << QStringLiteral("-r:System.Configuration.dll");
        if (!vbproj->imports.isEmpty())
            arguments << QStringLiteral("-imports:") + vbproj->imports.join(u',');
        arguments << stageSource(QStringLiteral("VbRuntime.vb"));
        arguments << vbproj->compile;
        roslyn_(QStringLiteral("vbc.dll"), arguments, QStringLiteral("the web project"));
    }

    // The host and nginx on free ports, the driver over every page; both servers stopped.
    void serveAndDrive(const QString& site, const QString& database)
    {
        const QString run = dir->filePath(QStringLiteral("run/"));
        const QString config = dir->filePath(QStringLiteral("config/"));
        const QString shim = dir->filePath(QStringLiteral("shim/"));
        QVERIFY(QDir().mkpath(run) && QDir().mkpath(shim) &&
                QDir().mkpath(dir->filePath(QStringLiteral("aspnet"))));
        QVERIFY(copyTree(kMonoConfig, config + QStringLiteral("mono")));
        QVERIFY(QFile::copy(stageSource(QStringLiteral("vbnc")), shim + QStringLiteral("vbnc")));
        QVERIFY(QFile::setPermissions(shim + QStringLiteral("vbnc"),
                                      QFile::ReadOwner | QFile::ExeOwner | QFile::WriteOwner));
        // Windows-1252 pages, read as such by the host, and the en-US culture: its own root
        // configuration, never the generated Web.config.
        const QString rootConfig = config + QStringLiteral("mono/4.5/web.config");
        QFile rootFile(rootConfig);
        QVERIFY(rootFile.open(QIODevice::ReadOnly));
        QString rootText = QString::fromUtf8(rootFile.readAll());
        rootFile.close();
        static const QRegularExpression fileEncoding(QStringLiteral("fileEncoding=\"[^\"]*\""));
        QVERIFY2(rootText.contains(fileEncoding), "Mono's web.config names no file encoding");
        rootText.replace(
            fileEncoding,
            QStringLiteral("fileEncoding=\"windows-1252\" culture=\"en-US\" uiCulture=\"en-US\""));
        QVERIFY(writeText(rootConfig, rootText));

        const int webPort = freePort();
        const int hostPort = freePort();
        QVERIFY(webPort > 0 && hostPort > 0 && webPort != hostPort);
        const QString nginxConfig = run + QStringLiteral("nginx.conf");
        QVERIFY(
            writeText(nginxConfig, QStringLiteral(R"(daemon off;
pid %1nginx.pid;
error_log %1nginx-error.log;
worker_processes 1;
events { worker_connections 64; }
http {
    access_log off;
    client_body_temp_path %1body;
    fastcgi_temp_path %1fastcgi;
    proxy_temp_path %1proxy;
    uwsgi_temp_path %1uwsgi;
    scgi_temp_path %1scgi;
    # The page's own limits are what is tested, not nginx's.
    client_max_body_size 0;
    types { text/css css; text/html html; }
    server {
        listen 127.0.0.1:%2;
        root %3;
        # The host names no character set; the pages are UTF-8 as their Web.config asks.
        charset utf-8;
        location / {
            include /etc/nginx/fastcgi_params;
            fastcgi_param PATH_INFO "";
            fastcgi_param SCRIPT_FILENAME $document_root$fastcgi_script_name;
            fastcgi_pass 127.0.0.1:%4;
        }
    }
}
)")
                                       .arg(run, QString::number(webPort), site, QString::number(hostPort))));

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("PATH"),
                           shim + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
        environment.insert(QStringLiteral("MONO_CFG_DIR"), config);
        // Statements go to the ANSI SQLite driver through the driver manager, which converts
        // them in the locale's character set: UTF-8, as the database holds its text.
        environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        environment.remove(QStringLiteral("LANG"));
        environment.insert(QStringLiteral("TMPDIR"), dir->filePath(QStringLiteral("aspnet")));
        environment.insert(QStringLiteral("QUILLMERE_SERVE_VBC"), roslyn + QStringLiteral("/vbc.dll"));
        environment.insert(QStringLiteral("QUILLMERE_SERVE_REFERENCES"), kReferences);
        environment.insert(QStringLiteral("QUILLMERE_SERVE_SYSTEM_DATA"),
                           dir->filePath(QStringLiteral("tools/System.Data.dll")));
        environment.insert(QStringLiteral("QUILLMERE_SERVE_VBNC_LOG"), run + QStringLiteral("vbnc.log"));
        environment.insert(QStringLiteral("DOTNET_CLI_TELEMETRY_OPTOUT"), QStringLiteral("1"));
        Server aspnet;
        QVERIFY2(aspnet.start(host,
                              {QStringLiteral("--applications=/:") + site,
                               QStringLiteral("--socket=tcp:127.0.0.1:%1").arg(hostPort),
                               QStringLiteral("--printlog"), QStringLiteral("--loglevels=Standard")},
                              environment, run + QStringLiteral("host.log")),
                 "the ASP.NET host did not start");
        Server web;
        QVERIFY2(web.start(nginx, {QStringLiteral("-p"), run, QStringLiteral("-c"), nginxConfig},
                           QProcessEnvironment::systemEnvironment(), run + QStringLiteral("nginx.log")),
                 "nginx did not start");

        QProcessEnvironment driverEnvironment = QProcessEnvironment::systemEnvironment();
        driverEnvironment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
        driverEnvironment.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
        QStringList arguments = {stageSource(QStringLiteral("serve_driver.py")),
                                 QStringLiteral("--base"),
                                 QStringLiteral("http://127.0.0.1:%1/").arg(webPort),
                                 QStringLiteral("--database"),
                                 database,
                                 QStringLiteral("--chromium"),
                                 chromium,
                                 QStringLiteral("--chromedriver"),
                                 chromedriver,
                                 QStringLiteral("--profile"),
                                 dir->filePath(QStringLiteral("chromium"))};
        arguments << kTables;
        const int driverLimitMs = int(std::max(kLeastDriverMs, kStageBudgetMs - stageClock.elapsed()));
        const Ran driven = runProcess(kPython, arguments, driverLimitMs, driverEnvironment);
        const bool serversUp = aspnet.running() && web.running();
        web.stop();
        aspnet.stop();
        static const QRegularExpression summary(
            QStringLiteral("^(PAGE .*|TIME .*|\\d+ passed, \\d+ failed)$"),
            QRegularExpression::MultilineOption);
        for (auto it = summary.globalMatch(driven.output); it.hasNext();)
            qInfo().noquote() << it.next().captured(0);
        if (qEnvironmentVariableIntValue("QUILLMERE_RUN_VERBOSE") == 1)
            qInfo().noquote() << driven.output;
        if (!driven.ok) {
            QStringList failed;
            for (const QString& line : driven.output.split(u'\n')) {
                if (!line.startsWith(u"PASS "))
                    failed << line;
            }
            QFile hostLog(run + QStringLiteral("host.log"));
            const QString hostText =
                hostLog.open(QIODevice::ReadOnly) ? QString::fromUtf8(hostLog.readAll()) : QString();
            QFAIL(qPrintable(QStringLiteral("the driver failed%1:\n%2\n-- the host's log:\n%3")
                                 .arg(serversUp ? QString() : QStringLiteral(" (a server had ended)"),
                                      failed.join(u'\n').right(12000), hostText.right(4000))));
        }
    }

    std::unique_ptr<QTemporaryDir> dir;
    QElapsedTimer stageClock;
    QString dotnet, roslyn, mono, host, nginx, chromium, chromedriver, cecilPath;
};

QTEST_MAIN(ServeStageTest)
#include "serve_stage.moc"
