// The Connection page over the real window and real ODBC drivers: the four kinds, the
// catalogue read, Select Schema, Close Connexion, logins and history lists.
#include "app/main_window.h"
#include "app/program.h"
#include "browser/data_browser_page.h"
#include "connection/connection_page.h"
#include "generation_ui/aspx_generator_page.h"
#include "generation_ui/vb_generator_page.h"
#include "kit/action_guard.h"
#include "platform/settings_store.h"
#include "platform/user_feedback.h"
#include "support/fixture_db.h"
#include "support/page_controls.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

// The exact list the browser must show for the SQLite fixture; comparisons are exact, so both the
// order and the letter case of each name count.
const QStringList kSqliteTables{"Customers", "Employees", "order_lines", "Orders", "Products"};
// The table notes exists in both schemas, hr and sales (see the selectSchema rows), so the browser
// lists it twice, once for each schema.
const QStringList kPgTables{"Customers", "employees", "notes", "notes", "order_lines", "orders", "products"};
// The schema box must hold exactly these two entries, in this order, after a plain Connect to the
// PostgreSQL fixture.
const QStringList kPgSchemas{"hr", "sales"};
// The connection's own database alone: another on the same server holds a Customers too.
const QStringList kMariadbTables{"Customers", "employees", "notes", "order_lines", "orders", "products"};

// The generator pages list a name in several schemas once.
QStringList distinctNames(QStringList tables)
{
    // The list is taken by value, so the caller's list is left alone; removeDuplicates keeps the
    // first occurrence and the order. For example, the seven kPgTables names become six, with the
    // second notes dropped.
    tables.removeDuplicates();
    return tables;
}

// Reads each item's text in index order. An empty box gives an empty list, which compares equal to
// QStringList{}.
QStringList comboItems(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemText(i);
    return items;
}

} // namespace

// Every test function gets a fresh temporary home and Program from init(), and cleanup() destroys
// them. The fixture directory and the three connection strings are built once in initTestCase()
// and are shared by all rows.
class ConnectTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    // Connection strings for the three fixtures. pg_ and mariadb_ stay empty when no server is
    // available, and the tests that need a server check for that and skip.
    QString sqlite_, pg_, mariadb_;
    // Destroyed after program_ in cleanup(), which is the reverse of the order they are created
    // in.
    std::unique_ptr<testsupport::TempHome> home_;
    // Owns the window. longHistoryEntriesKeepTheLayout replaces it in the middle of a test, which
    // is why nothing below caches a pointer into it.
    std::unique_ptr<app::Program> program_;
    // Collects every text that the session's message sink receives. It is cleared at the end of
    // init(), so a test sees only the messages its own steps produced.
    QStringList messages_;

    // Dereferenced with no check, so it is valid only between init() and cleanup(). Close
    // Connexion can swap in a new window (see closeConnexion), so callers re-read this on each
    // use.
    app::MainWindow& w() { return *program_->window(); }
    // Builds the control lookup again on every call, so after the window is replaced it finds the
    // controls of the new window.
    testsupport::ConnectionPageControls cp() { return testsupport::ConnectionPageControls(&w()); }
    kit::SortedList* browserTables() { return testsupport::BrowserPageControls(&w()).t; }
    // A name picked from the box's list, as the user picks it.
    static void pick(QComboBox* box) { emit box->activated(box->currentIndex()); }
    // Returns the index of the first of the four pages that is not hidden, or -1 if all four are
    // hidden. For example, a successful Oracle Connect is expected to give 2, and an other-kind
    // Connect gives 1.
    int shownPage()
    {
        for (int k = 0; k < 4; ++k) {
            if (!testsupport::MainWindowControls(&w()).pt[std::size_t(k)]->isHidden())
                return k;
        }
        return -1;
    }

    // Fills the frame of a kind and presses its Connect button.
    void connectWith(const QString& kind)
    {
        // The other kinds type a whole connection string into ocnx and press Command13. The names
        // containing pg or sqlite pick the matching fixture string.
        if (kind == "other sqlite" || kind == "other pg") {
            cp().ocnx->setEditText(kind == "other pg" ? pg_ : sqlite_);
            cp().Command13->click();
        } else if (kind == "other mariadb" || kind == "other mariadb, odbc provider") {
            // The provider variant puts "Provider=MSDASQL;" in front of the same MariaDB driver
            // string.
            cp().ocnx->setEditText(kind == "other mariadb" ? mariadb_ : "Provider=MSDASQL;" + mariadb_);
            cp().Command13->click();
        } else if (kind == "other missing") {
            // The braces name a driver that is not installed, so the open fails.
            cp().ocnx->setEditText("DRIVER={Quillmere No Such Driver};");
            cp().Command13->click();
        } else if (kind == "sql server" || kind == "sql server missing") {
            // The database name fills %catalog% in the providers file written by initTestCase(),
            // so "shop_sqlite" reaches the SQLite fixture in dir_, while "missing/shop" points
            // into a folder that does not exist.
            cp().spro->setText("SQLOLEDB.1");
            // A database file in a folder that does not exist cannot be opened.
            cp().sdb->setEditText(kind == "sql server" ? "shop_sqlite" : "missing/shop");
            cp().so->setText("server1");
            cp().suid->setText("sa");
            cp().spwd->setText("pw");
            cp().Command5->click();
        } else if (kind == "oracle sqlite" || kind == "oracle pg" || kind == "oracle missing") {
            // Each name is a data source from the odbc.ini written by initTestCase();
            // QmNoSuchService is not one of them, so that open fails.
            cp().db->setEditText(kind == "oracle sqlite" ? "QmShopSqlite"
                                 : kind == "oracle pg"   ? "QmShopPg"
                                                         : "QmNoSuchService");
            // The PostgreSQL server knows only its own user.
            cp().uid->setText(kind == "oracle pg" ? qEnvironmentVariable("QUILLMERE_PG_USER")
                                                  : QString("scott"));
            cp().pwd->setText("tiger");
            cp().Command3->click();
        } else if (kind == "access missing") {
            // A file in a subfolder of dir_ that is never created.
            cp().adb->setEditText(dir_.filePath("missing/shop.mdb"));
            cp().Command12->click();
        } else {
            // QFAIL records the failure and returns from this helper only; the calling test
            // function then carries on with its next line.
            QFAIL(qPrintable("unknown kind " + kind));
        }
    }

    // These are substring tests on the kind: "oracle pg" and "other pg" both match, while "oracle
    // sqlite" does not.
    bool needsPg(const QString& kind) { return kind.contains("pg"); }
    bool needsMariadb(const QString& kind) { return kind.contains("mariadb"); }

private slots:
    // Runs once, before any test function. Each fixture it builds must come back as a non-empty
    // connection string.
    void initTestCase()
    {
        sqlite_ = testsupport::sqliteFixture("shop_sqlite.sql", dir_.path());
        QVERIFY(!sqlite_.isEmpty());
        // Without a PostgreSQL server, pg_ stays empty and no QmShopPg data source is written
        // below.
        if (testsupport::pgAvailable()) {
            pg_ = testsupport::pgFixture("shop_pg.sql");
            QVERIFY(!pg_.isEmpty());
        }
        if (testsupport::mariadbAvailable()) {
            mariadb_ = testsupport::mariadbFixture("shop_mariadb.sql");
            QVERIFY(!mariadb_.isEmpty());
            // This neighbouring database on the same server also holds a Customers table, so the
            // exact kMariadbTables comparison proves the catalogue read stays inside the
            // connection's own database.
            QVERIFY(!testsupport::mariadbFixture("shop_mariadb_neighbour.sql").isEmpty());
        }
        // The SQL Server kind reaches the SQLite fixture, the Oracle kind a data source.
        testsupport::writeProvidersFile(
            dir_.path(), {"sqloledb=DRIVER=SQLite3;Database=" + dir_.path() + "/%catalog%.db;"});
        // The data sources for the Oracle kind. QmShopSqlite is always written; QmShopPg is
        // written only when pg_ exists.
        QList<QPair<QString, QStringList>> sources{
            {"QmShopSqlite", {"Driver=SQLite3", "Database=" + testsupport::sqliteFile(sqlite_)}}};
        if (!pg_.isEmpty()) {
            // Takes the text after "Database=" up to the next ';'. For example,
            // "...;Database=shop;UID=x" gives "shop".
            const QString db = pg_.section("Database=", 1).section(';', 0, 0);
            sources.append(
                {"QmShopPg",
                 {"Driver=PostgreSQL Unicode", "Servername=" + qEnvironmentVariable("QUILLMERE_PG_HOST"),
                  "Port=" + qEnvironmentVariable("QUILLMERE_PG_PORT"), "Database=" + db}});
        }
        // writeOdbcIni returns an empty string on failure.
        QVERIFY(!testsupport::writeOdbcIni(dir_.path(), sources).isEmpty());
    }

    void init()
    {
        // A new home for each test is made before the Program, so the program starts with that
        // home's own settings and history.
        home_ = std::make_unique<testsupport::TempHome>();
        QVERIFY(home_->isValid());
        program_ = std::make_unique<app::Program>();
        // Messages go into messages_ instead of being shown to the user.
        program_->session().messages().setSink([this](const QString& text) { messages_ << text; });
        program_->setEndStep([] {});
        program_->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        // The window is activated so that focus moves between its controls happen as they would
        // for a user; historyGrowsOnlyWhenTheBoxIsLeft depends on this.
        w().activateWindow();
        // Drops any message produced during start-up.
        messages_.clear();
    }

    // Destroys the Program before the home, which is the reverse of the order init() created them
    // in.
    void cleanup()
    {
        program_.reset();
        home_.reset();
    }

    // The words column holds net_ns, net_prefix, from_dual and row_limit joined with '|'. A panel
    // value of "<db_cnxstr>" means the status panel must show the connection's own string.
    void connectKinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("tables");
        QTest::addColumn<QStringList>("schemas");
        QTest::addColumn<QString>("dbn"); // "<unchanged>" for the other kind
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("panel");
        // "OleDB|OleDB||" means net_ns and net_prefix are both OleDB, while from_dual and
        // row_limit are empty.
        QTest::newRow("other, SQLite")
            << "other sqlite" << kSqliteTables << QStringList{} << "<unchanged>" << 1 << "OleDB|OleDB||"
            << "<db_cnxstr>";
        QTest::newRow("other, PostgreSQL")
            << "other pg" << kPgTables << kPgSchemas << "<unchanged>" << 1 << "OleDB|OleDB||"
            << "<db_cnxstr>";
        QTest::newRow("other, MariaDB")
            << "other mariadb" << kMariadbTables << QStringList{} << "<unchanged>" << 1 << "OleDB|OleDB||"
            << "<db_cnxstr>";
        // The string a generated application opens on Windows, through the OLE DB provider
        // for ODBC drivers.
        QTest::newRow("other, MariaDB behind the ODBC provider")
            << "other mariadb, odbc provider" << kMariadbTables << QStringList{} << "<unchanged>" << 1
            << "OleDB|OleDB||"
            << "<db_cnxstr>";
        // For this kind the status panel shows the provider string built from the frame's fields,
        // not the SQLite driver string that is actually opened, and dbn takes the database name
        // followed by '_'.
        QTest::newRow("SQL Server, through the providers file")
            << "sql server" << kSqliteTables << QStringList{} << "shop_sqlite_" << 1 << "SQLClient|SQL||"
            << "Provider=SQLOLEDB.1;Initial Catalog=shop_sqlite;Data Source=server1";
        // Oracle shows page 2 and fills the two SQL fragments from_dual and row_limit.
        QTest::newRow("Oracle, data source on SQLite")
            << "oracle sqlite" << kSqliteTables << QStringList{} << "QmShopSqlite_" << 2
            << "OracleClient|Oracle| from dual| where rownum<2"
            << "Provider=MSDAORA;Data Source=QmShopSqlite";
        QTest::newRow("Oracle, data source on PostgreSQL")
            << "oracle pg" << kPgTables << kPgSchemas << "QmShopPg_" << 2
            << "OracleClient|Oracle| from dual| where rownum<2"
            << "Provider=MSDAORA;Data Source=QmShopPg";
    }
    void connectKinds()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, tables);
        QFETCH(QStringList, schemas);
        QFETCH(QString, dbn);
        QFETCH(int, page);
        QFETCH(QString, words);
        QFETCH(QString, panel);
        if (needsPg(kind) && pg_.isEmpty())
            QSKIP("no PostgreSQL test server");
        if (needsMariadb(kind) && mariadb_.isEmpty())
            QSKIP("no MariaDB test server");
        const testsupport::VbPageControls vb(&w());
        // dbn and tdn1 are given values before the Connect, so the checks below can tell which of
        // them the Connect overwrites or empties.
        vb.dbn->setText("before_");
        vb.tdn1->addItem("chosen earlier");
        // Saved so that the Oracle branch can check that Connect leaves the Save Password tick
        // exactly as it was.
        const bool psTicked = vb.ps->isChecked();

        connectWith(kind);

        const generation_ui::FormState& form = w().form();
        const generation_ui::SessionConnection& connection = w().connection();
        // A successful Connect produces no message at all.
        QCOMPARE(messages_, QStringList{});
        QVERIFY(connection.connected());
        QCOMPARE(browserTables()->items(), tables);
        QCOMPARE(comboItems(cp().o), schemas);
        // The schema box gets its list filled, but its text is left empty.
        QCOMPARE(cp().o->currentText(), QString());
        QCOMPARE(vb.tdn->items(), distinctNames(tables));
        QCOMPARE(testsupport::AspxPageControls(&w()).tdn2->items(), distinctNames(tables));
        // The earlier choice in tdn1 is thrown away by the Connect.
        QCOMPARE(vb.tdn1->count(), 0);
        // The other kinds keep "before_"; every other kind writes its database or service name
        // followed by '_', for example "shop_sqlite_".
        QCOMPARE(vb.dbn->text(), dbn == "<unchanged>" ? QString("before_") : dbn);
        for (int i = 0; i < 3; ++i)
            QVERIFY(vb.gn[std::size_t(i)]->isChecked());
        // The module file names are derived from dbn, for example "before_Access.vb" for an
        // other-kind Connect.
        QCOMPARE(vb.gnn[0]->text(), vb.dbn->text() + "Access.vb");
        QCOMPARE(vb.gnn[2]->text(), vb.dbn->text() + "Classes.vb");
        QCOMPARE(shownPage(), page);
        QCOMPARE(QStringList({form.net_ns, form.net_prefix, form.from_dual, form.row_limit}).join('|'),
                 words);
        QCOMPARE(w().statusPanel(1), panel == "<db_cnxstr>" ? connection.string() : panel);
        QCOMPARE(form.schema_filter, QString());
        QVERIFY(cp().pc->isHidden());
        QCOMPARE(cp().fmain->text(), QString());
        // The wait cursor must be gone once Connect returns.
        QVERIFY(!platform::waitCursorShown());
        // Only Oracle enables ps. It also rebuilds cnxstr from the fields, for example
        // "Password=tiger;User ID=scott;Data Source=QmShopSqlite;", and moves the focus to the
        // schema box.
        if (kind.startsWith("oracle")) {
            QVERIFY(vb.ps->isEnabled());
            QCOMPARE(vb.ps->isChecked(), psTicked);
            QCOMPARE(cp().cnxstr->text(), "Password=tiger;User ID=" + cp().uid->text() +
                                              ";Data Source=" + cp().db->currentText() + ";");
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(cp().o));
        } else {
            // Every kind other than Oracle clears the ps tick and disables the box.
            QVERIFY(!vb.ps->isEnabled());
            QVERIFY(!vb.ps->isChecked());
        }
        if (kind.startsWith("other"))
            QCOMPARE(cp().cnxstr->text(), connection.string());
        // The data controls received the string and open their own connection with it.
        QCOMPARE(connection.columnData(generators::DataControlId::data3).connectionString(),
                 connection.string());
        // The browser's data source is given the same string as the data3 column control above.
        QCOMPARE(connection.browserData().connectionString(), connection.string());
    }

    // The dbn column is the name each kind derives: the Oracle service plus '_', the Access file's
    // base name "shop" plus '_', the SQL Server text "missing/shop" plus '_', while other keeps
    // "before_".
    void failedOpenKeepsTheCatalogue_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("dbn");
        QTest::addColumn<QString>("netNs");
        QTest::newRow("Oracle") << "oracle missing"
                                << "QmNoSuchService_"
                                << "OracleClient";
        QTest::newRow("Access") << "access missing"
                                << "shop_"
                                << "OleDB";
        QTest::newRow("other") << "other missing"
                               << "before_"
                               << "OleDB";
        QTest::newRow("SQL Server") << "sql server missing"
                                    << "missing/shop_"
                                    << "SQLClient";
    }
    // A good PostgreSQL Connect runs first so there is a full catalogue with schemas; the failed
    // open of each kind must then leave it in place.
    void failedOpenKeepsTheCatalogue()
    {
        const testsupport::VbPageControls vb(&w());
        QFETCH(QString, kind);
        QFETCH(QString, dbn);
        QFETCH(QString, netNs);
        // A catalogue with schemas, so that the schema box has something to keep.
        if (pg_.isEmpty())
            QSKIP("no PostgreSQL test server");
        vb.dbn->setText("before_");
        connectWith("other pg");
        QVERIFY(w().connection().connected());
        const QStringList tables = browserTables()->items();
        QCOMPARE(comboItems(cp().o), kPgSchemas);
        QCOMPARE(shownPage(), 1);

        connectWith(kind);
        const generation_ui::FormState& form = w().form();
        const generation_ui::SessionConnection& connection = w().connection();
        // Exactly one message, whose first line is "Connection not opened".
        QCOMPARE(messages_.size(), 1);
        QVERIFY(messages_[0].startsWith("Connection not opened\n"));
        QCOMPARE(w().statusPanel(1), QString("Not connected"));
        QVERIFY(!connection.connected());
        // The counter is shown after a failure, but it stays empty.
        QVERIFY(!cp().pc->isHidden());
        QCOMPARE(cp().pc->text(), QString());
        QCOMPARE(cp().fmain->text(), QString());
        QCOMPARE(browserTables()->items(), tables);
        QCOMPARE(vb.tdn->items(), distinctNames(tables));
        QCOMPARE(comboItems(cp().o), kPgSchemas);
        QVERIFY(!platform::waitCursorShown());
        QCOMPARE(shownPage(), 1);
        // The kind's values are set all the same, and the data controls hold the new string.
        QCOMPARE(form.net_ns, netNs);
        QCOMPARE(vb.dbn->text(), dbn);
        // Even though the open failed, ps follows the kind: it is enabled only for Oracle.
        QCOMPARE(vb.ps->isEnabled(), kind.startsWith("oracle"));
        QCOMPARE(connection.columnData(generators::DataControlId::data4).connectionString(),
                 connection.string());
        // No login is remembered for a failed open.
        QCOMPARE(platform::settings::get("kvl_net", "QmNoSuchService", "uid"), QString());
        // kvl_net is where Oracle logins are stored and kvl_nets is where SQL Server logins are
        // stored; in each, the section is the service or database name.
        QCOMPARE(platform::settings::get("kvl_nets", "missing/shop", "uid"), QString());
    }

    // The message keeps its first line and gives the driver's reason on the second, on
    // standard error too, without the password; a mistyped SQLite path creates no database.
    void failedOpenSaysWhy_data()
    {
        // The text <dir> in both columns is replaced with the temporary directory before use.
        QTest::addColumn<QString>("connectionString");
        QTest::addColumn<QString>("reason");
        QTest::newRow("driver that does not exist")
            << "DRIVER={Quillmere No Such Driver};UID=scott;PWD=tiger;"
            << "Quillmere No Such Driver";
        // Nothing listens on port 1 of the loopback address, so the driver reports a refused
        // connection.
        QTest::newRow("refused port")
            << "DRIVER={PostgreSQL Unicode};Servername=127.0.0.1;Port=1;Database=shop;UID=scott;PWD=tiger;"
            << "refused";
        QTest::newRow("missing SQLite file") << "DRIVER=SQLite3;Database=<dir>/typo.db;"
                                             << "the database file <dir>/typo.db does not exist";
        // The Access row names a file in dir_ that is never created, so the driver finds no file
        // at that path.
        QTest::newRow("missing Access file") << "Provider=Microsoft.Jet.OLEDB.4.0;Data Source=<dir>/shop.mdb"
                                             << "the database file <dir>/shop.mdb does not exist";
        // The password is also the driver name, so the reason would contain it; the check expects
        // it masked as "****".
        QTest::newRow("password named in the reason") << "DRIVER={tiger};PWD=tiger;"
                                                      << "Can't open lib '****'";
    }
    void failedOpenSaysWhy()
    {
        QFETCH(QString, connectionString);
        QFETCH(QString, reason);
        // Expands the placeholder in both columns, for example
        // "DRIVER=SQLite3;Database=<tmp>/typo.db;".
        connectionString.replace("<dir>", dir_.path());
        reason.replace("<dir>", dir_.path());
        // The message must also appear as a Qt warning; QTest fails the test function if a message
        // it was told to ignore never arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Connection not opened\n"));
        cp().ocnx->setEditText(connectionString);
        cp().Command13->click();

        QVERIFY(!w().connection().connected());
        QCOMPARE(messages_.size(), 1);
        const QStringList lines = messages_[0].split('\n');
        // Exactly two lines: the fixed first line and the driver's reason on the second.
        QCOMPARE(lines.size(), 2);
        QCOMPARE(lines[0], QString("Connection not opened"));
        QVERIFY2(lines[1].contains(reason, Qt::CaseInsensitive), qPrintable(lines[1]));
        QVERIFY2(!lines[1].contains("tiger"), qPrintable(lines[1]));
        // The SQLite driver must not create the mistyped file while it tries to open it.
        QVERIFY(!QFile::exists(dir_.filePath("typo.db")));
    }

    // The lists keep their designed width whatever the history holds.
    void longHistoryEntriesKeepTheLayout()
    {
        // The widths are recorded under the default, empty history, before it is replaced.
        const QList<QWidget*> boxes{cp().db, cp().sdb, cp().adb, cp().ocnx, cp().uid};
        QList<int> widths;
        for (QWidget* box : boxes)
            widths << box->width();

        // The Program is destroyed first so the history file can be rewritten before the next
        // start reads it.
        program_.reset();
        QFile history(home_->historyFile());
        QVERIFY(history.open(QIODevice::WriteOnly));
        // Writes four CRLF lines, each one a kind digit from '0' to '3' followed by 400 'x'
        // characters; ocnx is expected to take exactly one of them.
        for (char kind : {'0', '1', '2', '3'})
            history.write(kind + QByteArray(400, 'x') + "\r\n");
        history.close();
        program_ = std::make_unique<app::Program>();
        program_->session().messages().setSink([this](const QString& text) { messages_ << text; });
        program_->setEndStep([] {});
        program_->start();
        QVERIFY(QTest::qWaitForWindowExposed(&w()));
        QCOMPARE(cp().ocnx->count(), 1);

        const QList<QWidget*> filled{cp().db, cp().sdb, cp().adb, cp().ocnx, cp().uid};
        // Each box must keep the width it had before, even though its entries are now far longer.
        for (qsizetype i = 0; i < filled.size(); ++i)
            QCOMPARE(filled[i]->width(), widths[i]);
        // The open list shows the entry whole, as far as the screen allows.
        cp().ocnx->showPopup();
        QTRY_VERIFY(cp().ocnx->view()->isVisible());
        // The popup's list view must be wider than twice the box's own recorded width.
        QVERIFY(cp().ocnx->view()->width() > 2 * widths[3]);
        cp().ocnx->hidePopup();
    }

    // ps starts ticked. An Oracle Connect keeps the tick, an other-kind Connect clears the tick
    // and disables the box, and a second Oracle Connect enables it again without bringing the tick
    // back.
    void psFollowsTheKinds()
    {
        QCheckBox* ps = testsupport::VbPageControls(&w()).ps;
        QVERIFY(ps->isChecked());
        connectWith("oracle sqlite");
        QVERIFY(ps->isChecked() && ps->isEnabled());
        connectWith("other sqlite");
        QVERIFY(!ps->isChecked() && !ps->isEnabled());
        connectWith("oracle sqlite");
        QVERIFY(!ps->isChecked() && ps->isEnabled());
    }

    void views_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QStringList>("views");
        QTest::addColumn<QStringList>("schemas");
        QTest::newRow("SQLite") << "other sqlite" << QStringList{"CustomerOrders"} << QStringList{};
        QTest::newRow("PostgreSQL") << "other pg" << QStringList{"customer_orders", "managers"}
                                    << QStringList{"hr", "sales"};
        QTest::newRow("MariaDB") << "other mariadb" << QStringList{"customer_orders", "managers"}
                                 << QStringList{};
    }
    void views()
    {
        QFETCH(QString, kind);
        QFETCH(QStringList, views);
        QFETCH(QStringList, schemas);
        if (needsPg(kind) && pg_.isEmpty())
            QSKIP("no PostgreSQL test server");
        if (needsMariadb(kind) && mariadb_.isEmpty())
            QSKIP("no MariaDB test server");
        // With the second dbo option ticked, the browser and schema box are compared after the
        // system entries are dropped: pg_* and information_schema* names, and the pg_catalog and
        // information_schema schemas.
        cp().dbo[1]->setChecked(true);
        connectWith(kind);
        QStringList listed = browserTables()->items();
        listed.removeIf(
            [](const QString& v) { return v.startsWith("pg_") || v.startsWith("information_schema"); });
        QCOMPARE(listed, views);
        QStringList owners = comboItems(cp().o);
        owners.removeAll("pg_catalog");
        owners.removeAll("information_schema");
        QCOMPARE(owners, schemas);
    }

    void selectSchema_data()
    {
        QTest::addColumn<QString>("schema");
        QTest::addColumn<QStringList>("tables");
        // Schema matching is exact on letter case, so "SALES" matches nothing, and an empty schema
        // matches nothing either.
        QTest::newRow("sales") << "sales"
                               << QStringList{"Customers", "notes", "order_lines", "orders", "products"};
        QTest::newRow("hr") << "hr" << QStringList{"employees", "notes"};
        QTest::newRow("other letter case matches nothing") << "SALES" << QStringList{};
        QTest::newRow("empty schema") << "" << QStringList{};
    }
    void selectSchema()
    {
        QFETCH(QString, schema);
        QFETCH(QStringList, tables);
        if (pg_.isEmpty())
            QSKIP("no PostgreSQL test server");
        // An Oracle-kind Connect over PostgreSQL gives a catalogue with schemas; tdn1 is filled
        // after it, so the check below shows that Select Schema empties it too.
        connectWith("oracle pg");
        const testsupport::VbPageControls vb(&w());
        vb.tdn1->addItem("chosen in between");
        cp().o->setEditText(schema);
        cp().Command1->click();
        QCOMPARE(messages_, QStringList{});
        // dbn becomes the schema followed by '_', for example "hr_", or just "_" for the empty
        // row.
        QCOMPARE(vb.dbn->text(), schema + "_");
        QCOMPARE(w().form().schema_filter, schema);
        QCOMPARE(browserTables()->items(), tables);
        QCOMPARE(vb.tdn->items(), tables);
        QCOMPARE(testsupport::AspxPageControls(&w()).tdn2->items(), tables);
        QCOMPARE(vb.tdn1->count(), 0);
        QCOMPARE(comboItems(cp().o), kPgSchemas);
        QCOMPARE(shownPage(), 1);
        QVERIFY(vb.gn[1]->isChecked());
        QCOMPARE(vb.gnn[1]->text(), schema + "_Manager.vb");
        QVERIFY(cp().pc->isHidden());
        // The counter stays hidden but holds the number of matching tables, for example "2" for
        // hr; it stays empty when nothing matches.
        QCOMPARE(cp().pc->text(), tables.isEmpty() ? QString() : QString::number(tables.size()));
        // A later Connect empties the filter again.
        connectWith("oracle pg");
        QCOMPARE(w().form().schema_filter, QString());
    }

    void schemaBoxShowsTheFirst1001()
    {
        if (pg_.isEmpty())
            QSKIP("no PostgreSQL test server");
        // The expected entries below are s0001 to s1001, with the number padded to four digits by
        // arg(i, 4, 10, '0').
        const QString many = testsupport::pgFixture("many_schemas_pg.sql");
        QVERIFY(!many.isEmpty());
        cp().ocnx->setEditText(many);
        cp().Command13->click();
        QVERIFY(w().connection().connected());
        QStringList expected;
        for (int i = 1; i <= 1001; ++i)
            expected << QString("s%1").arg(i, 4, 10, QChar('0'));
        QStringList shown = comboItems(cp().o);
        shown.removeAll("information_schema");
        shown.removeAll("pg_catalog");
        QCOMPARE(shown, expected);
        // The browser holds 1500 entries from this fixture.
        QCOMPARE(browserTables()->count(), 1500);
        // The counter counts every row of the rowset, whatever its type.
        platform::ado::Recordset all;
        // A tables rowset with no restrictions; the counter must equal its recordCount().
        QVERIFY(w().connection().openSchema(platform::ado::adSchemaTables, {}, &all).ok);
        QCOMPARE(cp().pc->text(), QString::number(all.recordCount()));
    }

    // With no connection open, Select Schema still sets dbn from the typed text, but it leaves the
    // filter as it was, shows the counter empty and shows page 2.
    void selectSchemaWithoutConnection()
    {
        cp().o->setEditText("scott");
        w().form().schema_filter = "before";
        cp().Command1->click();
        QCOMPARE(messages_, QStringList{"Connection not opened"});
        QCOMPARE(testsupport::VbPageControls(&w()).dbn->text(), QString("scott_"));
        QCOMPARE(w().form().schema_filter, QString("before"));
        QVERIFY(!cp().pc->isHidden());
        QCOMPARE(cp().pc->text(), QString());
        QCOMPARE(shownPage(), 2);
        QVERIFY(!platform::waitCursorShown());
    }

    // The first Close, with nothing open, only reports "Not connected" and keeps the same window
    // object.
    void closeConnexion()
    {
        app::MainWindow* first = &w();
        cp().Command6->click();
        QCOMPARE(messages_, QStringList{"Not connected"});
        QCOMPARE(&w(), first);

        connectWith("other sqlite");
        cp().ocnx->setEditText("added this run");
        // Losing focus adds the typed text to ocnx's history list, so the count becomes 1 before
        // the Close.
        emit cp().ocnx->lostFocus();
        QCOMPARE(cp().ocnx->count(), 1);
        cp().Command6->click();
        // The new window is only in place once pending events have been processed.
        QCoreApplication::processEvents();
        // After a real Close, the Program holds a different window, with empty lists and the page
        // at 2.
        QVERIFY(&w() != first);
        QCOMPARE(w().statusPanel(1), QString("Not connected"));
        QCOMPARE(browserTables()->count(), 0);
        QCOMPARE(testsupport::VbPageControls(&w()).tdn->count(), 0);
        QCOMPARE(cp().o->count(), 0);
        QCOMPARE(cp().ocnx->count(), 0); // history additions since start-up are lost
        QCOMPARE(shownPage(), 2);
        QVERIFY(!w().connection().connected());
        // The second Close adds no message; the list still holds only the first "Not connected".
        QCOMPARE(messages_, QStringList{"Not connected"});
    }

    void logins_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("savePassword");
        QTest::newRow("Oracle, password saved") << "oracle sqlite" << true;
        QTest::newRow("Oracle, password not saved") << "oracle sqlite" << false;
        QTest::newRow("SQL Server, password saved") << "sql server" << true;
        QTest::newRow("SQL Server, password not saved") << "sql server" << false;
    }
    void logins()
    {
        QFETCH(QString, kind);
        QFETCH(bool, savePassword);
        const bool oracle = kind.startsWith("oracle");
        // The settings are stored under kvl_net for Oracle and kvl_nets for SQL Server, in a
        // section named after the service or database.
        const QString application = oracle ? "kvl_net" : "kvl_nets";
        const QString section = oracle ? "QmShopSqlite" : "shop_sqlite";
        // An earlier password is erased by a Connect without Save Password.
        platform::settings::save(application, section, "pwd", "old");
        (oracle ? cp().c1 : cp().sc1)->setChecked(savePassword);
        connectWith(kind);
        QVERIFY(w().connection().connected());
        const QString password = oracle ? "tiger" : "pw";
        QCOMPARE(platform::settings::get(application, section, "uid"), QString(oracle ? "scott" : "sa"));
        // The "old" value written above must end up empty whenever the box is unticked.
        QCOMPARE(platform::settings::get(application, section, "pwd"), savePassword ? password : QString());
        if (!oracle)
            QCOMPARE(platform::settings::get(application, section, "so"), QString("server1"));

        // Picking the name fills the login back; blanks around it are trimmed first.
        QLineEdit* user = oracle ? static_cast<QLineEdit*>(cp().uid) : cp().suid;
        QLineEdit* pass = oracle ? static_cast<QLineEdit*>(cp().pwd) : cp().spwd;
        // The fields are overwritten with "x" first, so the pick below has to restore them from
        // the stored login.
        user->setText("x");
        pass->setText("x");
        cp().so->setText("x");
        QComboBox* box = oracle ? static_cast<QComboBox*>(cp().db) : cp().sdb;
        // "  shop_sqlite " is trimmed to "shop_sqlite" before the login is looked up.
        box->setEditText("  " + section + " ");
        pick(box);
        QCOMPARE(box->currentText(), section);
        QCOMPARE(user->text(), QString(oracle ? "scott" : "sa"));
        QCOMPARE(pass->text(), savePassword ? password : QString());
        if (!oracle)
            QCOMPARE(cp().so->text(), QString("server1"));

        // A name never connected to empties the boxes; an empty name reads nothing.
        box->setEditText("never");
        pick(box);
        QCOMPARE(user->text(), QString());
        QCOMPARE(pass->text(), QString());
        user->setText("kept");
        // A text of blanks only trims to empty; the box is cleared, and the user field keeps
        // "kept" because nothing is read.
        box->setEditText("   ");
        pick(box);
        QCOMPARE(box->currentText(), QString());
        QCOMPARE(user->text(), QString("kept"));
    }

    void historyLists_data()
    {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("text");
        // The rows cover trimming, a name already present (not added again), letter case counting
        // as a new name, and the Access box, which never takes an empty entry where the other
        // boxes take one once.
        QTest::newRow("trimmed and appended once")
            << "db" << QStringList{"A"} << "  ORCL  " << QStringList{"A", "ORCL"} << "ORCL";
        QTest::newRow("already there")
            << "sdb" << QStringList{"shop", "x"} << "shop" << QStringList{"shop", "x"} << "shop";
        QTest::newRow("other letter case is new")
            << "db" << QStringList{"ORCL"} << "orcl" << QStringList{"ORCL", "orcl"} << "orcl";
        QTest::newRow("empty appended once") << "ocnx" << QStringList{} << "" << QStringList{""} << "";
        QTest::newRow("blank Service appended as empty")
            << "db" << QStringList{"A"} << "   " << QStringList{"A", ""} << "";
        QTest::newRow("Access never gets an empty item")
            << "adb" << QStringList{} << "  " << QStringList{} << "";
        QTest::newRow("Access path") << "adb" << QStringList{} << "/data/shop.mdb "
                                     << QStringList{"/data/shop.mdb"} << "/data/shop.mdb";
    }
    void historyLists()
    {
        QFETCH(QString, box);
        QFETCH(QStringList, items);
        QFETCH(QString, typed);
        QFETCH(QStringList, expected);
        QFETCH(QString, text);
        // The box is found by its object name, taken from the data column: db, sdb, adb or ocnx.
        auto* combo = w().findChild<kit::ComboBox*>(box);
        QVERIFY(combo);
        combo->addItems(items);
        combo->setEditText(typed);
        // Twice: the second loss of focus finds the entry.
        emit combo->lostFocus();
        // The second emission must not add the entry again; the expected lists hold each name at
        // most once.
        emit combo->lostFocus();
        QCOMPARE(comboItems(combo), expected);
        QCOMPARE(combo->currentText(), text);
    }

    // Opening the box's own list or activating another window does not leave the box; a move
    // to another control of the window does.
    void historyGrowsOnlyWhenTheBoxIsLeft()
    {
        // The box is given a text and the focus, and then is not left in three ways before it is
        // finally left in the last one.
        kit::ComboBox* box = cp().ocnx;
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        box->addItem("earlier");
        box->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(box->hasFocus());
        box->setEditText(" typed ");

        // The open list takes the focus into its view.
        box->showPopup();
        QTRY_VERIFY(box->view()->isVisible());
        box->hidePopup();
        // After the popup closes, the focus comes back to the box, and nothing has been added to
        // the list.
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(comboItems(box), QStringList{"earlier"});

        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        // Another window being active takes the focus away, yet nothing is added.
        QVERIFY(!box->hasFocus());
        QCOMPARE(comboItems(box), QStringList{"earlier"});
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
        QTRY_VERIFY(box->hasFocus());
        QCOMPARE(comboItems(box), QStringList{"earlier"});

        // Moving to another control of the same window counts as leaving the box, so " typed " is
        // trimmed and appended.
        cp().cnxstr->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(cp().cnxstr->hasFocus());
        QCOMPARE(comboItems(box), (QStringList{"earlier", "typed"}));
        QCOMPARE(box->currentText(), QString("typed"));
    }

    void accessFileDialog()
    {
        // The real dialog, cancelled.
        QTimer::singleShot(200, [] {
            // Runs 200 ms after the click, while the dialog's modal loop is running, and rejects
            // whatever file dialog is the active modal widget.
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        cp().Command15->click();
        // A cancelled dialog still leaves its "*.mdb" name in the box and in the list.
        QCOMPARE(cp().adb->currentText(), QString("*.mdb"));
        QCOMPARE(comboItems(cp().adb), QStringList{"*.mdb"});

        // The chooser receives the dialog's settings; a chosen path is trimmed and added.
        QString seenName, seenExtension;
        // Replaces the dialog with a chooser that records what it is given and returns a path with
        // a trailing blank.
        program_->session().fileChooser() = [&](QWidget*, const QString& name, const QString& extension) {
            seenName = name;
            seenExtension = extension;
            return QString("/data/shop.mdb ");
        };
        cp().Command15->click();
        // Emptied again straight after the click.
        program_->session().fileChooser() = {};
        QCOMPARE(seenName, QString("*.mdb"));
        QCOMPARE(seenExtension, QString("mdb"));
        QCOMPARE(cp().adb->currentText(), QString("/data/shop.mdb"));
        QCOMPARE(comboItems(cp().adb), (QStringList{"*.mdb", "/data/shop.mdb"}));
    }

    void clicksDuringAScanAreRefused()
    {
        // Every button pressed while the catalogue read yields; none may run.
        int pressedWhileBusy = 0;
        app::MainWindow* window = &w();
        // An interval of 0 fires on every pass of the event loop, so it runs each time the
        // catalogue read yields.
        QTimer clicker;
        clicker.setInterval(0);
        connect(&clicker, &QTimer::timeout, this, [&] {
            // Fires only while the run guard is busy, so only clicks made during the scan are
            // counted.
            if (!w().session().runGuard().busy())
                return;
            ++pressedWhileBusy;
            cp().ocnx->setEditText("DRIVER={Quillmere No Such Driver};");
            // Connect attempts and Close are all pressed here; if any of them ran, a message or a
            // new window would show up in the checks below.
            cp().Command13->click();
            cp().Command3->click();
            cp().Command1->click();
            cp().Command6->click();
        });
        clicker.start();
        cp().ocnx->setEditText(sqlite_);
        // click() returns only once the scan has finished, because the timer fires inside it.
        cp().Command13->click();
        clicker.stop();
        QVERIFY(pressedWhileBusy > 0);
        // The Close pressed during the scan did not replace the window, and the bad string typed
        // during the scan did not replace the SQLite connection.
        QCOMPARE(&w(), window);
        QCOMPARE(messages_, QStringList{});
        QVERIFY(w().connection().connected());
        QCOMPARE(w().connection().string(), sqlite_);
        QCOMPARE(browserTables()->items(), kSqliteTables);
        QVERIFY(!w().session().runGuard().busy());
    }
};

// Creates the QApplication and runs every private slot in declaration order, with init() and
// cleanup() around each test function.
QTEST_MAIN(ConnectTest)
#include "test_connect.moc"
