// What the runs write, compiled by the real VB compiler: the web solution as its own project
// file asks (mirrored into an SDK-style project), the VB.NET run with joins and without, and
// the stored-procedure run's package access module with its data classes, over the SQLite,
// PostgreSQL, MariaDB and Access fixtures. Each test function is one group of cases built by
// one MSBuild call. Every edit page is also checked against its code-behind: each control
// the code-behind declares or handles stands on the page with a tag of its type.
//
// Without the .NET SDK the functions skip and say why; with QUILLMERE_COMPILE_REQUIRED=1
// (set by CI) they fail instead.

#include "fake_run_window.h"
#include "generation_ui/generator_steps.h"
#include "platform/text_file.h"
#include "support/fixture_db.h"
#include "vb_build.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace
{

constexpr int kBuildTimeoutMs = 240'000;

struct Database {
    QString name;       // the generated prefix and project names start with it
    QString connection; // as the run opens it
    QStringList tables; // those that the cases choose
};

generators::RunInputs inputsFor(const QString& name, const QString& folder, const QStringList& tables)
{
    generators::RunInputs in;
    in.pn = folder;
    in.dbn = name + QLatin1Char('_');
    in.gn = {true, true, true};
    in.gnn = {name + QStringLiteral("_Access.vb"), name + QStringLiteral("_Manager.vb"),
              name + QStringLiteral("_Classes.vb")};
    in.gwcf = true;
    in.tdn1 = tables;
    in.cnxstr = QStringLiteral("Provider=MSDASQL;DSN=") + name;
    in.net_ns = QStringLiteral("OleDB");
    in.net_prefix = QStringLiteral("OleDB");
    return in;
}

QStringList filesIn(const QString& folder, const QString& pattern)
{
    QStringList files;
    QDirIterator it(folder, {pattern}, QDir::Files);
    while (it.hasNext())
        files << it.next();
    files.sort();
    return files;
}

qsizetype lineCount(const QString& path)
{
    return platform::readTextLines(path, platform::TextEncoding::Windows1252).lines.size();
}

// The controls a code-behind declares (name to type) and the names its handlers handle,
// checked against the server controls of its page (id to tag).
QStringList pageFaults(const QString& codeBehind, int* checkedControls)
{
    QString page = codeBehind;
    page.chop(3);
    const QString code =
        platform::readTextLines(codeBehind, platform::TextEncoding::Windows1252).lines.join('\n');
    const QString markup =
        platform::readTextLines(page, platform::TextEncoding::Windows1252).lines.join('\n');
    static const QRegularExpression declared(
        QStringLiteral(
            "^\\s*Protected WithEvents \\[?(\\w+)\\]? As System\\.Web\\.UI\\.WebControls\\.(\\w+)\\s*$"),
        QRegularExpression::MultilineOption);
    static const QRegularExpression handled(QStringLiteral("\\bHandles\\s+\\[?(\\w+)\\]?\\.(\\w+)"));
    static const QRegularExpression tag(QStringLiteral("<asp:(\\w+)\\b[^>]*?\\bid=\"([^\"]*)\""),
                                        QRegularExpression::CaseInsensitiveOption);
    QMap<QString, QString> tags; // id -> tag
    for (auto it = tag.globalMatch(markup); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        tags.insert(m.captured(2), m.captured(1));
    }
    QMap<QString, QString> controls; // name -> type
    for (auto it = declared.globalMatch(code); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        controls.insert(m.captured(1), m.captured(2));
    }
    QStringList faults;
    const QString name = QFileInfo(codeBehind).fileName();
    *checkedControls += int(controls.size());
    for (auto it = controls.cbegin(); it != controls.cend(); ++it) {
        if (!tags.contains(it.key()))
            faults << QStringLiteral("%1: %2 (%3) is not on the page").arg(name, it.key(), it.value());
        else if (tags.value(it.key()).compare(it.value(), Qt::CaseInsensitive) != 0)
            faults << QStringLiteral("%1: %2 is a %3 in the code and an asp:%4 on the page")
                          .arg(name, it.key(), it.value(), tags.value(it.key()));
    }
    for (auto it = handled.globalMatch(code); it.hasNext();) {
        const QString control = it.next().captured(1);
        if (control != u"MyBase" && control != u"Me" && !controls.contains(control))
            faults << QStringLiteral("%1: %2 is handled but not declared").arg(name, control);
    }
    return faults;
}

} // namespace

class CompiledOutputTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (vbbuild::dotnetProgram().isEmpty()) {
            const char* why = "the generated VB.NET was not compiled: no .NET SDK (dotnet) on PATH";
            if (vbbuild::compileRequired())
                QFAIL(why);
            QSKIP(why);
        }
    }

    void init()
    {
        dir = vbbuild::groupFolder();
        QVERIFY(dir->isValid());
        mirrors.clear();
        faults.clear();
        controlsChecked = 0;
        files = lines = 0;
    }
    void cleanup() { dir.reset(); }

    // The shop and the demo database, and one whose names are Visual Basic keywords.
    void sqliteOutput()
    {
        const Database shop{QStringLiteral("Shop"),
                            testsupport::sqliteFixture(QStringLiteral("shop_sqlite.sql"), dir->path()),
                            {"Customers", "Employees", "Orders", "Products", "order_lines"}};
        const Database demo{
            QStringLiteral("Demo"),
            testsupport::sqliteFixture(QStringLiteral(QUILLMERE_SOURCE_DIR "/data/demo.sql"), dir->path()),
            {"categories", "products", "customers", "orders", "order_lines"}};
        const Database words{
            QStringLiteral("Words"),
            testsupport::sqliteFixture(QStringLiteral("compile/vb_keywords_sqlite.sql"), dir->path()),
            {"Option", "Entry", "Step"}};
        // The tables whose names can be written: those VB cannot hold are written as the
        // identifiers they map to, and the run lists them.
        const Database names{QStringLiteral("Names"),
                             testsupport::sqliteFixture(QStringLiteral("bad_names.sql"), dir->path()),
                             {"dept", "staff", "1st"}};
        for (const Database& db : {shop, demo, words, names})
            addDatabase(db, /*storedProcedures=*/false);
        const Database shapes{QStringLiteral("Shapes"),
                              testsupport::sqliteFixture(QStringLiteral("shapes_sqlite.sql"), dir->path()),
                              shapeTables()};
        addDatabase(shapes, /*storedProcedures=*/true);
        // The names the run gave, and the table it could not read, are told.
        const QString shapesEnd = endOfRun(shapes, shapeTables());
        for (const char* told :
             {"Staff: the child Store by Manager is the member Store_Manager of its data class",
              "Orders: the parent Store by Store is the member Store_Store of its data class",
              "audit_log: its columns could not be read, so no relation or join leads to or "
              "from it"})
            QVERIFY2(shapesEnd.contains(QString::fromUtf8(told)), qPrintable(shapesEnd));
        const Database clashes{
            QStringLiteral("Clashes"),
            testsupport::sqliteFixture(QStringLiteral("compile/clashes_sqlite.sql"), dir->path()),
            clashTables()};
        addDatabase(clashes, /*storedProcedures=*/true);
        const QString clashesEnd = endOfRun(clashes, clashTables());
        QVERIFY2(
            clashesEnd.contains(u"Order Details: the table's name holds a blank, so the generated code, told "
                                u"apart from the table Order_Details, names it Order_Details_2"),
            qPrintable(clashesEnd));
        const QString end = endOfRun(names, {"dept", "staff", "1st"});
        QVERIFY2(end.contains(u"staff: ") &&
                     end.contains(u"1st: the table's name starts with a digit, so the generated code "
                                  u"names it _1st"),
                 qPrintable(end));
        compileAll();
    }

    // The shop on both servers and every column type the type tables map; on PostgreSQL also a
    // table name in two schemas, and the stored-procedure run, whose data access module is the
    // package access. One kind of server per function, each within the per-test time limit.
    void pgOutput()
    {
        if (!testsupport::pgAvailable()) {
            // Where the server was required, it has failed the test already.
            if (!QTest::currentTestFailed())
                QSKIP("no PostgreSQL test server");
            return;
        }
        addDatabase({QStringLiteral("PgShop"),
                     testsupport::pgFixture(QStringLiteral("compile/shop_pg.sql")),
                     {"employees", "customers", "orders", "products", "order_lines", "notes"}},
                    /*storedProcedures=*/true);
        addDatabase({QStringLiteral("PgTypes"),
                     testsupport::pgFixture(QStringLiteral("compile/types_pg.sql")),
                     {"every_type", "Option"}},
                    /*storedProcedures=*/true);
        addDatabase({QStringLiteral("PgRental"),
                     testsupport::pgFixture(QStringLiteral("compile/rental_pg.sql")),
                     {"country", "city", "address", "language", "film", "staff", "film_actor", "payment",
                      "rental_note"}},
                    /*storedProcedures=*/true);
        addDatabase({QStringLiteral("PgShapes"), testsupport::pgFixture(QStringLiteral("shapes_pg.sql")),
                     shapeTables()},
                    /*storedProcedures=*/true);
        const Database pgClashes{QStringLiteral("PgClashes"),
                                 testsupport::pgFixture(QStringLiteral("compile/clashes_pg.sql")),
                                 clashTables() + QStringList{"ab", "AB"}};
        addDatabase(pgClashes, /*storedProcedures=*/true);
        const QString clashesEnd = endOfRun(pgClashes, pgClashes.tables);
        QVERIFY2(
            clashesEnd.contains(u"ab: the table's name gives the identifier ab, as the table AB does, so "
                                u"the generated code names it ab_2."),
            qPrintable(clashesEnd));
        // One table name in two schemas: the code is that of the table the name reaches.
        addDatabase({QStringLiteral("PgTwoSchemas"),
                     testsupport::pgFixture(QStringLiteral("orders_two_schemas_pg.sql")),
                     {"customers", "orders"}},
                    /*storedProcedures=*/true);
        if (QTest::currentTestFailed())
            return;
        compileAll();
    }

    void mariadbOutput()
    {
        if (!testsupport::mariadbAvailable()) {
            if (!QTest::currentTestFailed())
                QSKIP("no MariaDB test server");
            return;
        }
        addDatabase({QStringLiteral("MyShop"),
                     testsupport::mariadbFixture(QStringLiteral("shop_mariadb.sql")),
                     {"employees", "Customers", "orders", "products", "order_lines", "notes"}},
                    /*storedProcedures=*/false);
        addDatabase({QStringLiteral("MyTypes"),
                     testsupport::mariadbFixture(QStringLiteral("compile/types_mariadb.sql")),
                     {"every_type", "Option"}},
                    /*storedProcedures=*/false);
        addDatabase({QStringLiteral("MyRental"),
                     testsupport::mariadbFixture(QStringLiteral("compile/rental_mariadb.sql")),
                     {"country", "city", "address", "film", "film_text", "staff", "salaries", "employees",
                      "dept_emp", "titles"}},
                    /*storedProcedures=*/false);
        addDatabase({QStringLiteral("MyClashes"),
                     testsupport::mariadbFixture(QStringLiteral("compile/clashes_mariadb.sql")),
                     clashTables() + QStringList{"ab", "AB"}},
                    /*storedProcedures=*/true);
        addDatabase({QStringLiteral("MyShapes"),
                     testsupport::mariadbFixture(QStringLiteral("shapes_mariadb.sql")), shapeTables()},
                    /*storedProcedures=*/true);
        if (QTest::currentTestFailed())
            return;
        compileAll();
    }

    // Every sample file of the Access fixtures, the names beyond ASCII included.
    void accessOutput()
    {
        const struct {
            const char* file;
            QStringList tables;
        } samples[] = {
            {"testV1997.mdb", {"Table1", "Table2", "Table3", "Table4"}},
            {"indexTestV2003.mdb", {"Table1", "Table2", "Table3"}},
            {"indexTestV2010.accdb", {"Table1", "Table2", "Table3"}},
            {"testV2007.accdb", {"Table1", "Table2", "Table3", "Table4"}},
            {"delTestV1997.mdb", {"Table"}},
            {"oldDatesV2007.accdb", {"Table1"}},
            {"namesV2000.mdb", {"Café", "Umsätze", "Orders"}},
            {"namesV2007.accdb", {"Café", "Umsätze", "Orders"}},
            {"shapesV2000.mdb",
             {"Store", "Staff", "Orders", "Order Details", "Products", "Select", "Shipper"}},
        };
        for (const auto& sample : samples) {
            const QString name = QString::fromLatin1(sample.file);
            const QString copy = dir->filePath(name);
            QVERIFY2(QFile::copy(QStringLiteral(QUILLMERE_FIXTURES_DIR "/access/") + name, copy),
                     sample.file);
            QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
            const QString provider = name.endsWith(QStringLiteral(".accdb"))
                                         ? QStringLiteral("Microsoft.ACE.OLEDB.12.0")
                                         : QStringLiteral("Microsoft.Jet.OLEDB.4.0");
            addDatabase({name.section(QLatin1Char('.'), 0, 0),
                         QStringLiteral("Provider=%1;Data Source=%2").arg(provider, copy), sample.tables},
                        /*storedProcedures=*/name.startsWith(u"shapes"));
        }
        // A solution of some of the tables: the others are not there to be joined to.
        addSolution({QStringLiteral("indexTestV2010_some"),
                     QStringLiteral("Provider=Microsoft.ACE.OLEDB.12.0;Data Source=") +
                         dir->filePath(QStringLiteral("indexTestV2010.accdb")),
                     {"Table1", "Table2"}});
        compileAll();
    }

private:
    // The tables of the shapes fixtures, the one whose columns cannot be read included.
    static QStringList shapeTables()
    {
        return {"Store",         "Staff",  "Shipper",   "Phone",      "Orders",  "Products",
                "Order Details", "Select", "audit_log", "audit_note", "Employee"};
    }

    // The tables of the clashes fixtures: names that clash once they are identifiers.
    static QStringList clashTables()
    {
        return {"Orders", "Order Details", "Order_Details", "B", "A", "A_B", "Tagged"};
    }

    // The web solution (joins on), and the VB.NET run with joins and without, with the
    // solution's references and imports; with `storedProcedures`, the run in that mode too.
    void addDatabase(const Database& db, bool storedProcedures)
    {
        QVERIFY2(!db.connection.isEmpty(), qPrintable(db.name + ": the fixture could not be built"));
        // The stored-procedure run is one of an Oracle connection, whose solution references
        // the Oracle client.
        const std::optional<vbbuild::VbProject> web = addSolution(db, storedProcedures);
        if (!web)
            return;
        addVbNetRun(db, *web, QStringLiteral("joins"), [](generators::RunInputs& in) { in.gcfk = true; });
        addVbNetRun(db, *web, QStringLiteral("nojoins"), [](generators::RunInputs& in) { in.gcfk = false; });
        if (storedProcedures) {
            addVbNetRun(db, *web, QStringLiteral("ps"), [](generators::RunInputs& in) {
                in.gcfk = true;
                in.ps = true;
                in.net_ns = QStringLiteral("OracleClient");
                in.net_prefix = QStringLiteral("Oracle");
                in.cnxstr = QStringLiteral("Data Source=orcl");
            });
        }
    }

    // Opens the database in a fresh stand-in window and runs `run` over it; the run must end
    // with "End of Generation" and no name that will not compile.
    template <typename Run>
    bool runOver(const Database& db, const QString& caseName, generation_ui::RunSnapshot values, Run run)
    {
        FakeRunWindow window;
        window.database.setString(db.connection);
        const platform::ado::Status opened = window.database.open();
        if (!opened.ok) {
            QTest::qFail(qPrintable(caseName + ": " + opened.message), __FILE__, __LINE__);
            return false;
        }
        window.values = values;
        window.dialogVisible = values.run.solutionVisible;
        run(window);
        if (window.messages.size() != 1 || !window.messages.first().startsWith(u"End of Generation")) {
            QTest::qFail(qPrintable(caseName + ": " + window.messages.join(u" | ")), __FILE__, __LINE__);
            return false;
        }
        const QString end = window.messages.first();
        if (end.contains(u"will not compile")) {
            QTest::qFail(qPrintable(caseName + ": a chosen name cannot be compiled:\n" + end), __FILE__,
                         __LINE__);
            return false;
        }
        if (end != u"End of Generation")
            qInfo().noquote() << caseName << "reports:" << end.section(u'\n', 1);
        return true;
    }

    // The closing message of a VB.NET run over `tables`, its files aside.
    QString endOfRun(const Database& db, const QStringList& tables)
    {
        FakeRunWindow window;
        window.database.setString(db.connection);
        if (!window.database.open().ok)
            return {};
        window.values.run = inputsFor(db.name, dir->filePath(QStringLiteral("reported/")), tables);
        generation_ui::generateVbNetFiles(window);
        return window.messages.join(u'\n');
    }

    std::optional<vbbuild::VbProject> addSolution(const Database& db, bool oracle = false)
    {
        const QString caseName = db.name + QStringLiteral("_web");
        const QString out = dir->filePath(QStringLiteral("out/") + caseName + QLatin1Char('/'));
        const QString project = out + db.name + QStringLiteral("_Web/");
        const QString sheet = dir->filePath(QStringLiteral("look.css"));
        QFile css(sheet);
        if (!css.exists() && css.open(QIODevice::WriteOnly))
            css.write("body { margin: 0 }\n");
        generation_ui::RunSnapshot values;
        values.run = inputsFor(db.name, out, db.tables);
        values.run.gcfk = true;
        values.run.ppg = project;
        values.run.solutionVisible = true;
        values.solution.sng = db.name + QLatin1Char('_');
        values.solution.spg = out;
        values.solution.png = db.name + QStringLiteral("_Web");
        values.solution.ppg = project;
        values.solution.stcss = sheet;
        values.solution.psEnabled = oracle;
        if (!QDir().mkpath(out) || !runOver(db, caseName, values, generation_ui::generateSolution))
            return std::nullopt;

        QString error;
        std::optional<vbbuild::VbProject> web =
            vbbuild::readVbProject(project + db.name + QStringLiteral("_Web.vbproj"), &error);
        if (!web) {
            QTest::qFail(qPrintable(caseName + ": " + error), __FILE__, __LINE__);
            return std::nullopt;
        }
        // Every code file of the project folder is in the project.
        QStringList written = filesIn(project, QStringLiteral("*.vb")) +
                              filesIn(project + QStringLiteral("Data_Access"), QStringLiteral("*.vb")) +
                              filesIn(project + QStringLiteral("User_Interface"), QStringLiteral("*.vb"));
        QStringList listed = web->compile;
        written.sort();
        listed.sort();
        if (written != listed) {
            QTest::qFail(qPrintable(caseName + ": the project lists " + listed.join(u", ") +
                                    "; written are " + written.join(u", ")),
                         __FILE__, __LINE__);
            return std::nullopt;
        }
        for (const QString& codeBehind :
             filesIn(project + QStringLiteral("User_Interface"), QStringLiteral("*.aspx.vb")))
            faults += pageFaults(codeBehind, &controlsChecked);
        addMirror(caseName, *web);
        return web;
    }

    template <typename Change>
    void addVbNetRun(const Database& db, const vbbuild::VbProject& like, const QString& kind, Change change)
    {
        const QString caseName = db.name + QLatin1Char('_') + kind;
        const QString out = dir->filePath(QStringLiteral("out/") + caseName + QLatin1Char('/'));
        generation_ui::RunSnapshot values;
        values.run = inputsFor(db.name, out, db.tables);
        change(values.run);
        if (!QDir().mkpath(out) || !runOver(db, caseName, values, generation_ui::generateVbNetFiles))
            return;
        vbbuild::VbProject project = like;
        project.compile = filesIn(out, QStringLiteral("*.vb"));
        project.resources.clear();
        if (project.compile.size() != 3) {
            QTest::qFail(qPrintable(caseName + ": written " + project.compile.join(u", ")), __FILE__,
                         __LINE__);
            return;
        }
        addMirror(caseName, project);
    }

    void addMirror(const QString& caseName, const vbbuild::VbProject& project)
    {
        const QString folder = dir->filePath(QStringLiteral("mirror/") + caseName);
        QString error;
        if (!vbbuild::writeMirror(folder, caseName, project, &error)) {
            QTest::qFail(qPrintable(error), __FILE__, __LINE__);
            return;
        }
        mirrors << folder + QLatin1Char('/') + caseName + QStringLiteral(".vbproj");
        for (const QString& file : project.compile) {
            ++files;
            lines += lineCount(file);
        }
    }

    // One build of every mirror: no error; the warnings are counted by kind.
    void compileAll()
    {
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
        QVERIFY(controlsChecked > 0);
        const QString solution = dir->filePath(QStringLiteral("mirror/all.sln"));
        QString error;
        QVERIFY2(vbbuild::writeSolution(solution, mirrors, &error), qPrintable(error));
        const vbbuild::BuildResult result = vbbuild::build(solution, kBuildTimeoutMs);
        QMap<QString, int> kinds;
        for (const QString& line : result.warnings)
            ++kinds[vbbuild::messageCode(line)];
        QStringList counted;
        for (auto it = kinds.cbegin(); it != kinds.cend(); ++it)
            counted << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        qInfo().noquote() << QStringLiteral("compiled %1 projects, %2 files, %3 lines in %4 s (%6 page "
                                            "controls checked); warnings: %5")
                                 .arg(mirrors.size())
                                 .arg(files)
                                 .arg(lines)
                                 .arg(result.seconds, 0, 'f', 1)
                                 .arg(counted.isEmpty() ? QStringLiteral("none") : counted.join(u", "))
                                 .arg(controlsChecked);
        if (qEnvironmentVariableIntValue("QUILLMERE_COMPILE_VERBOSE") == 1) {
            for (const QString& line : result.warnings)
                qInfo().noquote() << line;
        }
        QVERIFY2(result.failure.isEmpty(), qPrintable(result.failure + '\n' + result.output.right(4000)));
        QVERIFY2(
            result.errors.isEmpty(),
            qPrintable(QStringLiteral("%1 errors:\n").arg(result.errors.size()) + result.errors.join(u'\n')));
        QCOMPARE(result.exitCode, 0);
    }

    std::unique_ptr<QTemporaryDir> dir;
    QStringList mirrors;
    QStringList faults;
    int controlsChecked = 0;
    int files = 0;
    qsizetype lines = 0;
};

QTEST_MAIN(CompiledOutputTest)
#include "compiled_output.moc"
