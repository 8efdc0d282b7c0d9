// What the VB.NET run writes, run: its data access, data manager and data classes modules
// (joins on) compiled as written for net10.0 beside a test-only stand-in for the OleDb
// classes they use (run_stage/OleDbStandIn.cs, every call handed to System.Data.Odbc), then
// called table by table by a driver (run_stage/RunDriver.cs) that holds every result against
// the database read directly through its own library (Microsoft.Data.Sqlite, Npgsql,
// MySqlConnector), under more than one culture. One test function per group of
// databases: one build, then one driver process per database.
//
// Without the .NET SDK the functions skip and say why; with QUILLMERE_COMPILE_REQUIRED=1
// (set by CI) they fail instead.

#include "fake_run_window.h"
#include "fixture_scripts.h"
#include "generation_ui/generator_steps.h"
#include "support/fixture_db.h"
#include "vb_build.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

using stagefixtures::forSqliteDriver;
using stagefixtures::joined;

constexpr int kBuildTimeoutMs = 240'000;
constexpr int kDriverTimeoutMs = 120'000;
const QStringList kCultures = {QStringLiteral("en-US"), QStringLiteral("de-DE")};
// Versions that restore from NuGet for net10.0. The driver reads the database through the
// database's own library, never through the ODBC driver the generated code uses.
constexpr const char* kOdbcPackage = "10.0.15";
constexpr const char* kConfigurationPackage = "10.0.15";
constexpr const char* kSqlitePackage = "10.0.15";
constexpr const char* kNpgsqlPackage = "10.0.3";
constexpr const char* kMySqlConnectorPackage = "2.6.2";

struct Database {
    QString name;       // the assembly and the key prefix of its connection string
    QString connection; // ODBC, as the generated code and the driver open it
    QStringList tables; // the chosen tables
};

// Through the MariaDB ODBC driver, the .NET ODBC classes read a text holding Ø (U+00D8) one
// character short ('Zoë Ødegaard' comes back 'Zoë Ødegaar'), whichever way it is selected:
// a fault of that driver path, which the database's own library does not share. The run
// stage's MariaDB copy of the shapes spells it O.
QString forMariadbDriver(QString script)
{
    return script.replace(QChar(0x00D8), QLatin1Char('O'));
}

// The tables of the shapes fixtures (shapes_*.sql), the one whose columns cannot be read
// among them.
QStringList shapeTables()
{
    return {"Store",         "Staff",  "Shipper",   "Phone",      "Orders",  "Products",
            "Order Details", "Select", "audit_log", "audit_note", "Employee"};
}

bool writeText(const QString& path, const QString& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) >= 0;
}

QString packageReference(const char* name, const char* version)
{
    return QStringLiteral("    <PackageReference Include=\"%1\" Version=\"%2\" />\n")
        .arg(QLatin1String(name), QLatin1String(version));
}

QString projectReference(const QString& path)
{
    return QStringLiteral("    <ProjectReference Include=\"%1\" />\n").arg(path.toHtmlEscaped());
}

// The properties every project of the stage shares: net10.0, no audit of packages (no
// service is reached for it), no folder globs.
QString projectHead(const QString& extra)
{
    return QStringLiteral("<Project Sdk=\"Microsoft.NET.Sdk\">\n  <PropertyGroup>\n"
                          "    <TargetFramework>net10.0</TargetFramework>\n"
                          "    <NuGetAudit>false</NuGetAudit>\n"
                          "    <EnableDefaultItems>false</EnableDefaultItems>\n"
                          "    <GenerateDocumentationFile>false</GenerateDocumentationFile>\n") +
           extra + QStringLiteral("  </PropertyGroup>\n  <ItemGroup>\n");
}

const QString kProjectTail = QStringLiteral("  </ItemGroup>\n</Project>\n");

QString runStageSource(const char* file)
{
    return QStringLiteral(QUILLMERE_SOURCE_DIR "/tests/generation_ui/run_stage/") + QLatin1String(file);
}

} // namespace

class RunStageTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (vbbuild::dotnetProgram().isEmpty()) {
            const char* why = "the generated VB.NET was not run: no .NET SDK (dotnet) on PATH";
            if (vbbuild::compileRequired())
                QFAIL(why);
            QSKIP(why);
        }
    }

    void init()
    {
        dir = vbbuild::groupFolder();
        QVERIFY(dir->isValid());
        databases.clear();
        projects.clear();
    }
    void cleanup() { dir.reset(); }

    void sqliteRun()
    {
        addDatabase({QStringLiteral("Shop"),
                     testsupport::sqliteFixture(
                         joined(dir->path(),
                                {QStringLiteral("shop_sqlite.sql"), QStringLiteral("run/values_sqlite.sql")},
                                forSqliteDriver),
                         dir->path()),
                     {"Customers", "Employees", "Orders", "Products", "order_lines", "attachments"}});
        addDatabase(
            {QStringLiteral("Shapes"),
             testsupport::sqliteFixture(
                 joined(dir->path(), {QStringLiteral("shapes_sqlite.sql")}, forSqliteDriver), dir->path()),
             shapeTables()});
        buildAndRun();
    }

    // One kind of server per function, each within the per-test time limit.
    void pgRun()
    {
        if (!testsupport::pgAvailable()) {
            // Where the server was required, it has failed the test already.
            if (!QTest::currentTestFailed())
                QSKIP("no PostgreSQL test server");
            return;
        }
        addDatabase(
            {QStringLiteral("PgShop"),
             testsupport::pgFixture(joined(
                 dir->path(), {QStringLiteral("compile/shop_pg.sql"), QStringLiteral("run/values_pg.sql")})),
             {"employees", "customers", "orders", "products", "order_lines", "notes", "attachments"}});
        addDatabase({QStringLiteral("PgShapes"), testsupport::pgFixture(QStringLiteral("shapes_pg.sql")),
                     shapeTables()});
        buildAndRun();
    }

    void mariadbRun()
    {
        if (!testsupport::mariadbAvailable()) {
            // Where the server was required, it has failed the test already.
            if (!QTest::currentTestFailed())
                QSKIP("no MariaDB test server");
            return;
        }
        addDatabase(
            {QStringLiteral("MyShop"),
             testsupport::mariadbFixture(joined(dir->path(), {QStringLiteral("shop_mariadb.sql"),
                                                              QStringLiteral("run/values_mariadb.sql")})),
             {"employees", "Customers", "orders", "products", "order_lines", "notes", "attachments"}});
        addDatabase({QStringLiteral("MyShapes"),
                     testsupport::mariadbFixture(
                         joined(dir->path(), {QStringLiteral("shapes_mariadb.sql")}, forMariadbDriver)),
                     shapeTables()});
        buildAndRun();
    }

private:
    // The VB.NET run over the database (joins on), its three modules in a project of their own.
    void addDatabase(const Database& db)
    {
        QVERIFY2(!db.connection.isEmpty(), qPrintable(db.name + ": the fixture could not be built"));
        const QString out = dir->filePath(QStringLiteral("out/") + db.name + QLatin1Char('/'));
        QVERIFY(QDir().mkpath(out));
        FakeRunWindow window;
        window.database.setString(db.connection);
        const platform::ado::Status opened = window.database.open();
        QVERIFY2(opened.ok, qPrintable(db.name + ": " + opened.message));
        generators::RunInputs& in = window.values.run;
        in.pn = out;
        in.dbn = db.name + QLatin1Char('_');
        in.gn = {true, true, true};
        in.gnn = {db.name + QStringLiteral("_Access.vb"), db.name + QStringLiteral("_Manager.vb"),
                  db.name + QStringLiteral("_Classes.vb")};
        in.gcfk = true;
        in.tdn1 = db.tables;
        in.cnxstr = db.connection;
        in.net_ns = QStringLiteral("OleDB");
        in.net_prefix = QStringLiteral("OleDB");
        generation_ui::generateVbNetFiles(window);
        // The names the run gave and the tables it could not read are told below its end.
        QVERIFY2(window.messages.size() == 1 && window.messages.first().startsWith(u"End of Generation"),
                 qPrintable(db.name + ": " + window.messages.join(u" | ")));

        QString compile;
        for (const QString& file : in.gnn)
            compile += QStringLiteral("    <Compile Include=\"%1\" />\n").arg((out + file).toHtmlEscaped());
        const QString project = dir->filePath(QStringLiteral("gen/%1/%1.vbproj").arg(db.name));
        const QString text =
            projectHead(QStringLiteral("    <AssemblyName>%1</AssemblyName>\n"
                                       "    <RootNamespace></RootNamespace>\n"
                                       "    <OptionStrict>Off</OptionStrict>\n"
                                       "    <OptionExplicit>On</OptionExplicit>\n"
                                       "    <OptionCompare>Binary</OptionCompare>\n"
                                       "    <OptionInfer>Off</OptionInfer>\n"
                                       "    <CodePage>1252</CodePage>\n"
                                       // The modules' own use of the old configuration class.
                                       "    <NoWarn>BC40000;BC42104;BC42105;BC42016</NoWarn>\n")
                            .arg(db.name)) +
            QStringLiteral("    <Import Remove=\"@(Import)\" />\n") +
            [] {
                QString imports;
                for (const char* ns : {"Microsoft.VisualBasic", "System", "System.Collections",
                                       "System.Configuration", "System.Data"})
                    imports += QStringLiteral("    <Import Include=\"%1\" />\n").arg(QLatin1String(ns));
                return imports;
            }() +
            compile + projectReference(dir->filePath(QStringLiteral("standin/StandIn.csproj"))) +
            packageReference("System.Configuration.ConfigurationManager", kConfigurationPackage) +
            kProjectTail;
        QVERIFY(writeText(project, text));
        databases.append(db);
        projects.append(project);
    }

    // One build of the stand-in, every database's project and the driver; then the driver
    // over each database, every operation under every culture.
    void buildAndRun()
    {
        if (QTest::currentTestFailed())
            return;
        const QString standIn = dir->filePath(QStringLiteral("standin/StandIn.csproj"));
        QVERIFY(writeText(
            standIn,
            projectHead(QString()) +
                QStringLiteral("    <Compile Include=\"%1\" />\n").arg(runStageSource("OleDbStandIn.cs")) +
                packageReference("System.Data.Odbc", kOdbcPackage) + kProjectTail));
        const QString driver = dir->filePath(QStringLiteral("driver/RunDriver.csproj"));
        QString references;
        for (const QString& project : projects)
            references += projectReference(project);
        QString settings;
        for (const Database& db : databases)
            settings += QStringLiteral("    <add key=\"%1_cnxstr\" value=\"%2\" />\n")
                            .arg(db.name, db.connection.toHtmlEscaped());
        QVERIFY(writeText(dir->filePath(QStringLiteral("driver/App.config")),
                          QStringLiteral("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<configuration>\n"
                                         "  <appSettings>\n") +
                              settings + QStringLiteral("  </appSettings>\n</configuration>\n")));
        QVERIFY(writeText(
            driver,
            projectHead(QStringLiteral("    <OutputType>Exe</OutputType>\n"
                                       "    <Nullable>disable</Nullable>\n"
                                       "    <ImplicitUsings>disable</ImplicitUsings>\n")) +
                QStringLiteral("    <Compile Include=\"%1\" />\n").arg(runStageSource("RunDriver.cs")) +
                QStringLiteral("    <None Include=\"App.config\" />\n") + references +
                projectReference(standIn) + packageReference("System.Data.Odbc", kOdbcPackage) +
                packageReference("System.Configuration.ConfigurationManager", kConfigurationPackage) +
                packageReference("Microsoft.Data.Sqlite", kSqlitePackage) +
                packageReference("Npgsql", kNpgsqlPackage) +
                packageReference("MySqlConnector", kMySqlConnectorPackage) + kProjectTail));
        const QString solution = dir->filePath(QStringLiteral("run.sln"));
        QString error;
        QVERIFY2(
            vbbuild::writeSolution(solution, QStringList{standIn} + projects + QStringList{driver}, &error),
            qPrintable(error));
        const vbbuild::BuildResult built = vbbuild::build(solution, kBuildTimeoutMs);
        qInfo().noquote() << QStringLiteral("built %1 projects in %2 s")
                                 .arg(projects.size() + 2)
                                 .arg(built.seconds, 0, 'f', 1);
        QVERIFY2(built.failure.isEmpty(), qPrintable(built.failure + '\n' + built.output.right(4000)));
        QVERIFY2(built.errors.isEmpty(), qPrintable(built.errors.join(u'\n')));
        QCOMPARE(built.exitCode, 0);

        const QString program = dir->filePath(QStringLiteral("driver/bin/Debug/net10.0/RunDriver.dll"));
        QStringList failures;
        for (const Database& db : databases) {
            // Statements go to ANSI drivers through the driver manager, which converts them
            // in the locale's character set: UTF-8, as the databases hold their text.
            const vbbuild::DotnetRun run = vbbuild::runDotnet(
                {program, db.name, db.name + QStringLiteral("_cnxstr"), kCultures.join(u',')}, dir->path(),
                kDriverTimeoutMs, {{QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8")}});
            static const QRegularExpression summary(
                QStringLiteral("^(\\S+) (\\S+): \\d+ passed, \\d+ failed$"),
                QRegularExpression::MultilineOption);
            for (auto it = summary.globalMatch(run.output); it.hasNext();)
                qInfo().noquote() << it.next().captured(0);
            if (qEnvironmentVariableIntValue("QUILLMERE_RUN_VERBOSE") == 1)
                qInfo().noquote() << run.output;
            if (!run.failure.isEmpty() || run.exitCode != 0) {
                QStringList failed;
                for (const QString& line : run.output.split(u'\n')) {
                    if (!line.startsWith(u"PASS "))
                        failed << line;
                }
                failures << QStringLiteral("%1 (%2 s, exit %3) %4:\n%5")
                                .arg(db.name)
                                .arg(run.seconds, 0, 'f', 1)
                                .arg(run.exitCode)
                                .arg(run.failure, failed.join(u'\n').right(12000));
            }
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u"\n\n")));
    }

    std::unique_ptr<QTemporaryDir> dir;
    QList<Database> databases;
    QStringList projects;
};

QTEST_MAIN(RunStageTest)
#include "run_stage.moc"
