// Names that break generated code. A table whose name or column name holds a double
// quote, a line break or a character outside Windows-1252 is left out of every run, and
// the files of the other tables are those of a run without it; a name that is not a plain
// identifier is written and reported. On PostgreSQL a table name held by two schemas is
// reported with the schema the run read.

#include "generators/classmodule/class_module_run.h"
#include "generators/common/ado_catalogue.h"
#include "generators/common/name_check.h"
#include "generators/vbnet/generation_run.h"
#include "generators/web/edit_page_run.h"
#include "support/fixture_catalogue.h"
#include "support/fixture_db.h"
#include "support/golden.h"
#include "support/recording_host.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace generators;

// The metatype lets the nameFit data rows carry a NameFit in a QTest column.
Q_DECLARE_METATYPE(generators::NameFit)

namespace
{

// A column name whose double quotes would close a VB string literal in the generated code; nameFit
// rates it breaksCode.
const QString kInjected = QStringLiteral(R"(x" & Shell("calc") & ")");

// The chosen tables in list order; the good ones are dept and staff.
const QStringList kAllTables{"1st", "dept", "inject", "quote\"d", "staff", "two\nlines", "中文"};
// 1st and staff stay in the run even though their names are reported; they are written under the
// substitute names their problem lines give.
const QStringList kGoodTables{"1st", "dept", "staff"};

// The expected lines, in the order of kAllTables, are compared as a whole list after problemLines.
// dept has no line, and only entries 0 and 3 come from tables that stay in the run.
const QStringList kProblems{
    "1st: the table's name starts with a digit, so the generated code names it _1st (n1st in Oracle "
    "packages and VB6 modules).",
    "inject: left out of the run, the column name " + kInjected + " holds a double quote",
    R"(quote"d: left out of the run, the table name holds a double quote)",
    "staff: the column \"full name\" holds a blank, so the generated code names it full_name and the "
    "column \"o'brien\" holds an apostrophe, so the generated code names it o_brien.",
    R"(two\nlines: left out of the run, the table name holds a line break)",
    "中文: left out of the run, the table name holds 中, a character the generated files (Windows-1252) "
    "cannot "
    "hold",
};

// Each kind of run, over the given tables, into `folder`.
enum class RunKind { classModules, vbnet, editPages };

// Every kind runs with all three VB.NET modules ticked and joins on. Edit pages run once per
// table, each with its own host, and their end messages are joined. The other kinds run once over
// all tables, and their single host's messages are returned.
QStringList runInto(RunKind kind, Catalogue& catalogue, const QString& folder, const QStringList& tables)
{
    QStringList messages;
    RunInputs in;
    // The trailing slash is needed because in.pn is joined directly to the file names.
    in.pn = folder + QLatin1Char('/');
    in.dbn = QStringLiteral("co_");
    in.tdn1 = tables;
    in.gn = {true, true, true};
    in.gnn = {QStringLiteral("Access.vb"), QStringLiteral("Manager.vb"), QStringLiteral("Classes.vb")};
    in.gcfk = true;
    in.net_ns = in.net_prefix = QStringLiteral("OleDB");
    if (kind == RunKind::editPages) {
        for (const QString& table : tables) {
            testsupport::RecordingHost host;
            RunContext ctx(in, catalogue, host);
            web::EditPageInputs page;
            page.tableBox = table;
            page.pageFile = "edit_" + table + ".aspx";
            page.codeFile = "edit_" + table + ".aspx.vb";
            page.project = QStringLiteral("Web");
            page.folder = in.pn;
            // The callback receives a string that this helper has no use for, so it discards it.
            web::runEditPage(ctx, page, [](const QString&) {});
            messages += host.messages;
        }
        return messages;
    }
    testsupport::RecordingHost host;
    RunContext ctx(in, catalogue, host);
    if (kind == RunKind::classModules)
        classmodule::runClassModules(ctx, standardTypeTables());
    else
        vbnet::runGeneration(ctx);
    return host.messages;
}

// The problem lines of the end messages, each once.
QStringList problemLines(const QStringList& messages)
{
    // The lines are kept in first-seen order, and a line repeated across several messages counts
    // once. This lets the per-table edit-page runs compare against the same list as the single-run
    // kinds.
    QStringList lines;
    for (const QString& message : messages) {
        QStringList parts = message.split(QLatin1Char('\n'));
        // A message that does not begin with the "End of Generation" header is turned into a
        // single "unexpected message" line, so the whole-list comparison fails with that message
        // in view.
        if (parts.takeFirst() != QLatin1String("End of Generation"))
            return {QStringLiteral("unexpected message: ") + message};
        for (const QString& line : parts) {
            if (!lines.contains(line))
                lines.append(line);
        }
    }
    return lines;
}

} // namespace

Q_DECLARE_METATYPE(RunKind)

class NameCheckTest : public QObject
{
    Q_OBJECT
private slots:
    void nameFit_data()
    {
        // The rows run through three grades: plain; uncompilable, which is written under a
        // substitute and reported; and breaksCode, which is left out of the run. Café is plain and
        // €uro is uncompilable, while Ωmega and 😀 break code because the reason says they are
        // outside Windows-1252.
        QTest::addColumn<QString>("name");
        QTest::addColumn<NameFit>("fit");
        QTest::addColumn<QString>("reason");
        QTest::newRow("plain") << "Orders" << NameFit::plain << "";
        QTest::newRow("underscore and digits") << "order_lines2" << NameFit::plain << "";
        QTest::newRow("letter of the code page") << "Café" << NameFit::plain << "";
        QTest::newRow("blank") << "Order Notes" << NameFit::uncompilable << "holds a blank";
        QTest::newRow("apostrophe") << "O'Brien" << NameFit::uncompilable << "holds an apostrophe";
        QTest::newRow("hyphen") << "a-b" << NameFit::uncompilable << "holds a hyphen";
        QTest::newRow("leading digit") << "1st" << NameFit::uncompilable << "starts with a digit";
        QTest::newRow("leading underscore") << "_x" << NameFit::uncompilable << "starts with an underscore";
        QTest::newRow("sign of the code page")
            << "€uro" << NameFit::uncompilable << "holds €, which a VB name cannot hold";
        QTest::newRow("double quote") << kInjected << NameFit::breaksCode << "holds a double quote";
        // Curly double quotes, left or right and even alone, are rated like a straight double
        // quote.
        QTest::newRow("left curly double quote")
            << QString::fromUtf8("n\u201C & Shell(\u201Ccalc\u201D) & \u201D") << NameFit::breaksCode
            << "holds a double quote";
        QTest::newRow("right curly double quote alone")
            << QString::fromUtf8("a\u201Db") << NameFit::breaksCode << "holds a double quote";
        // A curly single quote is rated as an apostrophe, so the name stays compilable.
        QTest::newRow("curly single quote stays compilable")
            << QString::fromUtf8("a\u2019b") << NameFit::uncompilable << "holds an apostrophe";
        QTest::newRow("line feed") << "a\nb" << NameFit::breaksCode << "holds a line break";
        QTest::newRow("carriage return") << "a\rb" << NameFit::breaksCode << "holds a line break";
        QTest::newRow("outside the code page")
            << "Ωmega" << NameFit::breaksCode
            << "holds Ω, a character the generated files (Windows-1252) cannot hold";
        QTest::newRow("outside the basic plane")
            << "a😀" << NameFit::breaksCode
            << "holds 😀, a character the generated files (Windows-1252) cannot hold";
    }
    void nameFit()
    {
        QFETCH(QString, name);
        QFETCH(NameFit, fit);
        QFETCH(QString, reason);
        QString why;
        // The reason comes back through the pointer, and it is empty for a plain name.
        QCOMPARE(generators::nameFit(name, &why), fit);
        QCOMPARE(why, reason);
    }

    void badTablesLeftOut_data()
    {
        QTest::addColumn<bool>("postgres");
        QTest::addColumn<RunKind>("kind");
        // Each database gets one row per run kind, six rows in all; the PostgreSQL rows skip when
        // no server is reachable.
        for (const bool postgres : {false, true}) {
            const char* db = postgres ? "PostgreSQL" : "SQLite";
            QTest::addRow("%s class modules", db) << postgres << RunKind::classModules;
            QTest::addRow("%s VB.NET modules", db) << postgres << RunKind::vbnet;
            QTest::addRow("%s edit pages", db) << postgres << RunKind::editPages;
        }
    }
    void badTablesLeftOut()
    {
        QFETCH(bool, postgres);
        QFETCH(RunKind, kind);
        QTemporaryDir dir;
        QString cnx;
        if (postgres) {
            if (!testsupport::pgAvailable())
                QSKIP("no PostgreSQL test server (run through scripts/run-tests.sh)");
            cnx = testsupport::pgFixture(QStringLiteral("bad_names.sql"));
        } else {
            // The SQLite fixture is built from the script into the test's temporary folder. The
            // PostgreSQL fixture takes only the script name.
            cnx = testsupport::sqliteFixture(QStringLiteral("bad_names.sql"), dir.path());
        }
        QVERIFY2(!cnx.isEmpty(), "the fixture database could not be built");
        testsupport::FixtureCatalogue database(cnx);
        QVERIFY2(database.opened.ok, qPrintable(database.opened.message));

        // Both runs use the same catalogue and write into sibling folders, "all" and "good", under
        // one temporary folder.
        const QStringList allMessages = runInto(kind, database.catalogue, dir.filePath("all"), kAllTables);
        const QStringList goodMessages = runInto(kind, database.catalogue, dir.filePath("good"), kGoodTables);
        QCOMPARE(problemLines(allMessages), kProblems);
        // The run over the good tables still reports 1st and staff, since their names are written
        // with substitutes rather than left out.
        QCOMPARE(problemLines(goodMessages), (QStringList{kProblems[0], kProblems[3]}));

        // Nothing for the tables left out: the same files, with the same bytes, as a run
        // without them.
        const QStringList files = QDir(dir.filePath("good")).entryList(QDir::Files);
        QVERIFY(!files.isEmpty());
        // The file lists must match. A left-out table therefore gets no file of its own, which
        // matters for edit pages, where each table writes its own page files.
        QCOMPARE(QDir(dir.filePath("all")).entryList(QDir::Files), files);
        for (const QString& file : files) {
            // Files are compared byte for byte, so even a mention of a left-out table inside a
            // shared module fails the test.
            QVERIFY2(testsupport::readFileBytes(dir.filePath("all/" + file)) ==
                         testsupport::readFileBytes(dir.filePath("good/" + file)),
                     qPrintable(file));
        }
    }

    // A table or column named by a word the database's SQL reserves is quoted in the
    // generated statements, with one line for the table, on every run kind: SQLite, MariaDB
    // and an Access file.
    void reservedWordsTold_data()
    {
        QTest::addColumn<QString>("backend");
        QTest::addColumn<RunKind>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("line");
        // Access is tested on a fixture table named Table, where the table name is reserved. The
        // other databases use placed_orders, whose columns select and Order are reserved, and both
        // columns are reported in one sentence.
        const QString tableOnly = "Table: the table's name is a reserved word of the database's SQL, so the "
                                  "generated statements quote it.";
        const QString columns =
            "placed_orders: the column \"select\" and the column \"Order\" are each a reserved word of the "
            "database's SQL, so the generated statements quote them.";
        for (const auto& [name, kind] :
             {std::pair("class modules", RunKind::classModules), std::pair("VB.NET modules", RunKind::vbnet),
              std::pair("edit pages", RunKind::editPages)}) {
            QTest::addRow("SQLite %s", name) << "sqlite" << kind << "placed_orders" << columns;
            QTest::addRow("MariaDB %s", name) << "mariadb" << kind << "placed_orders" << columns;
            QTest::addRow("Access %s", name) << "access" << kind << "Table" << tableOnly;
        }
    }
    void reservedWordsTold()
    {
        QFETCH(QString, backend);
        QFETCH(RunKind, kind);
        QFETCH(QString, table);
        QFETCH(QString, line);
        QTemporaryDir dir;
        const QString script = dir.filePath("reserved.sql");
        QFile file(script);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script is written per backend: MariaDB quotes the reserved names with backticks and
        // SQLite with double quotes.
        file.write(backend == "mariadb"
                       ? "CREATE TABLE placed_orders (id INTEGER PRIMARY KEY, `select` INTEGER, "
                         "`Order` INTEGER, placed DATE) ENGINE=InnoDB;\n"
                       : "CREATE TABLE placed_orders (id INTEGER PRIMARY KEY, \"select\" INTEGER, "
                         "\"Order\" INTEGER, placed DATE);\n");
        file.close();
        QString cnx;
        if (backend == "sqlite") {
            cnx = testsupport::sqliteFixture(script, dir.path());
        } else if (backend == "mariadb") {
            if (!testsupport::mariadbAvailable())
                QSKIP("no MariaDB test server (run through scripts/run-tests.sh)");
            cnx = testsupport::mariadbFixture(script);
        } else {
            // The Access run works on a copy in the temporary folder, so the shared fixture file
            // is left untouched.
            const QString copy = dir.filePath("delTestV1997.mdb");
            QVERIFY(QFile::copy(testsupport::fixturePath("access/delTestV1997.mdb"), copy));
            cnx = "DRIVER={MDBTools};DBQ=" + copy + ";";
        }
        QVERIFY2(!cnx.isEmpty(), "the fixture database could not be built");
        testsupport::FixtureCatalogue database(cnx);
        QVERIFY2(database.opened.ok, qPrintable(database.opened.message));

        const QStringList lines =
            problemLines(runInto(kind, database.catalogue, dir.filePath("out"), {table}));
        // Joining the lines and comparing with one line makes a second reported line fail, as a
        // missing one would.
        QCOMPARE(lines.join("\n"), line);
    }

    // One name in two schemas: the run reads the table the bare name reaches (here by the
    // search path) and says so; the files are those it would write anyway.
    void ambiguousName_data()
    {
        QTest::addColumn<QString>("searchPath");
        QTest::addColumn<RunKind>("kind");
        // cm_sales and cm_archive each get a row per run kind; the schema put on the search path
        // decides which items table is read.
        for (const QString schema : {"cm_sales", "cm_archive"}) {
            QTest::addRow("%s class modules", qPrintable(schema)) << schema << RunKind::classModules;
            QTest::addRow("%s VB.NET modules", qPrintable(schema)) << schema << RunKind::vbnet;
            QTest::addRow("%s edit page", qPrintable(schema)) << schema << RunKind::editPages;
        }
    }
    void ambiguousName()
    {
        QFETCH(QString, searchPath);
        QFETCH(RunKind, kind);
        if (!testsupport::pgAvailable())
            QSKIP("no PostgreSQL test server (run through scripts/run-tests.sh)");
        const QString pg = testsupport::pgFixture(QStringLiteral("classmodule/two_schemas_pg.sql"));
        QVERIFY2(!pg.isEmpty(), "the fixture database could not be built");
        // ConnSettings in the connection string runs SET search_path when the connection opens, so
        // the bare name items reaches the chosen schema.
        testsupport::FixtureCatalogue database(
            pg + QStringLiteral("ConnSettings=SET search_path TO %1;").arg(searchPath));
        QVERIFY2(database.opened.ok, qPrintable(database.opened.message));

        QTemporaryDir dir;
        const QStringList messages = runInto(kind, database.catalogue, dir.path(), {"items"});
        // Both rows list the schemas in the same order, cm_archive then cm_sales, whichever schema
        // was read.
        QCOMPARE(problemLines(messages),
                 QStringList{
                     "items: a table of this name is in the schemas cm_archive, cm_sales; the run read the "
                     "one in " +
                     searchPath});
        // Being told of the clash does not stop the run; it still writes its files.
        QVERIFY(!QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    // One name in two schemas, no schema chosen: the run reads the keys, indexes and foreign
    // keys of the table the bare name reaches, and of no other; none when it reaches none.
    void keysOfTheTableTheNameReaches_data()
    {
        QTest::addColumn<QString>("searchPath"); // empty: the server's default
        QTest::addColumn<RunKind>("kind");
        QTest::addColumn<QString>("read");
        // held names must appear somewhere in the written files, and lacked names must appear in
        // none of them.
        QTest::addColumn<QStringList>("held");   // in the files written
        QTest::addColumn<QStringList>("lacked"); // in none of them
        const QStringList ofArchive{"archive_id", "shelf", "archived"};
        const QStringList ofPublic{"customer", "placed"};
        const QList<std::pair<const char*, RunKind>> kinds{{"class modules", RunKind::classModules},
                                                           {"VB.NET modules", RunKind::vbnet},
                                                           {"edit page", RunKind::editPages}};
        for (const auto& [name, kind] : kinds) {
            // The default path reaches public, the name on the search path reaches archive, and
            // elsewhere reaches neither. In the last case no key, index or foreign key of either
            // table may show up.
            QTest::addRow("default path, %s", name)
                << "" << kind << "the one in public" << QStringList{"order_id", "customer_id"} << ofArchive;
            QTest::addRow("archive first, %s", name)
                << "archive, public" << kind << "the one in archive" << QStringList{"archive_id"} << ofPublic;
            QTest::addRow("neither on the path, %s", name)
                << "elsewhere" << kind << "none of them (the name alone reaches none)" << QStringList{}
                << ofArchive + ofPublic;
        }
    }
    void keysOfTheTableTheNameReaches()
    {
        QFETCH(QString, searchPath);
        QFETCH(RunKind, kind);
        QFETCH(QString, read);
        QFETCH(QStringList, held);
        QFETCH(QStringList, lacked);
        if (!testsupport::pgAvailable())
            QSKIP("no PostgreSQL test server (run through scripts/run-tests.sh)");
        const QString pg = testsupport::pgFixture(QStringLiteral("orders_two_schemas_pg.sql"));
        QVERIFY2(!pg.isEmpty(), "the fixture database could not be built");
        // An empty search path leaves the connection string as built, so the server's default path
        // applies.
        testsupport::FixtureCatalogue database(
            searchPath.isEmpty()
                ? pg
                : pg + QStringLiteral("ConnSettings=SET search_path TO %1;").arg(searchPath));
        QVERIFY2(database.opened.ok, qPrintable(database.opened.message));

        QTemporaryDir dir;
        const QStringList lines = problemLines(runInto(kind, database.catalogue, dir.path(), {"orders"}));
        const QString told =
            "orders: a table of this name is in the schemas archive, public; the run read " + read;
        QVERIFY2(lines.contains(told), qPrintable(lines.join('\n')));

        QString written;
        // All files are joined into one string, so each name needs to be found only once across
        // the whole output.
        for (const QString& file : QDir(dir.path()).entryList(QDir::Files))
            written += QString::fromLatin1(testsupport::readFileBytes(dir.filePath(file)));
        QVERIFY(!written.isEmpty());
        for (const QString& name : held)
            QVERIFY2(written.contains(name), qPrintable(name));
        for (const QString& name : lacked)
            QVERIFY2(!written.contains(name, Qt::CaseInsensitive), qPrintable(name));
    }
};

QTEST_GUILESS_MAIN(NameCheckTest)
#include "test_name_check.moc"
