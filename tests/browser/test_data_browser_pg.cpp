// The range search against a server: integer, numeric, inexact, date and timestamp columns
// with the type codes the driver reports, bounds included at both ends.

#include "browser_fixture.h"

#include <QLocale>
#include <QSignalSpy>
#include <optional>

// Needs a PostgreSQL server: every slot dereferences f, which holds a fixture only after
// initTestCase has found a server and built one.
class DataBrowserPgTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The expected bound texts in range_data follow this locale: "6/30/2024" is typed and
        // comes back as "06/30/2024", and a time may be typed as "9:30 AM".
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // A QSKIP in initTestCase skips every test of the class, so no slot runs with f still
        // empty.
        if (!testsupport::pgAvailable())
            QSKIP("no PostgreSQL test server");
        // Emplaced here rather than at construction, so no fixture is built when there is no
        // server.
        f.emplace(testsupport::pgFixture(QStringLiteral("shop_pg.sql")));
        QVERIFY(f->ready());
        platform::ado::Connection db;
        QVERIFY(db.open(f->connectionString()).ok);
        // Receives whatever the statements below return; none of them is read for rows.
        platform::ado::Recordset none;
        // Orders 11 and 12 flank the ranges: 2024-06-15 falls after "5/2/24", and 2023-12-31 23:00
        // falls before "2024-01-01", so "dates, only to" keeps 12 and "dates, only from" keeps 11.
        QVERIFY(db.query(QStringLiteral("INSERT INTO sales.orders VALUES (11, 2, 1, '2024-06-15 08:30:00'), "
                                        "(12, 1, 1, '2023-12-31 23:00:00')"),
                         &none)
                    .ok);
        // P2 at 4.25 and P3 at 12.00 sit exactly on the bounds of "numbers, bounds included", so
        // both are found only if each end is inclusive; "only to 5" keeps P2 alone.
        QVERIFY(db.query(QStringLiteral("INSERT INTO sales.products VALUES ('P2', 'EU', 'Pad', 4.25), "
                                        "('P3', 'US', 'Ink', 12.00)"),
                         &none)
                    .ok);
        // Delivery 12 is due one day before the lower bound 2024-05-02, and delivery 11 is due on
        // the upper bound, so the date row expects {10, 11}.
        QVERIFY(db.query(QStringLiteral("CREATE TABLE sales.deliveries (order_id integer, due date); "
                                        "INSERT INTO sales.deliveries VALUES (10, '2024-05-02'), "
                                        "(11, '2024-12-31'), (12, '2024-05-01')"),
                         &none)
                    .ok);
        // Shifts 2 and 3 start exactly at the bounds 09:30 and 22:15, and shift 1 starts before
        // them, so the time row expects {2, 3}.
        QVERIFY(db.query(QStringLiteral(
                             "CREATE TABLE sales.shifts (shift_id integer, starts time); "
                             "INSERT INTO sales.shifts VALUES (1, '06:00'), (2, '09:30'), (3, '22:15')"),
                         &none)
                    .ok);
        // The same literals are stored as real, double precision and numeric. A real 0.1 differs
        // from a double 0.1, so a bound is only met if it is compared in the column's own
        // precision. Ids 6 (0.09) and 4 (0.25) lie just outside 0.1 to 0.2, and id 5 alone matches
        // 32.38.
        QVERIFY(
            db.query(QStringLiteral("CREATE TABLE sales.measures (id integer, r real, d double precision, "
                                    "n numeric(6,2)); INSERT INTO sales.measures VALUES (1, 0.1, 0.1, 0.1), "
                                    "(2, 0.15, 0.15, 0.15), (3, 0.2, 0.2, 0.2), (4, 0.25, 0.25, 0.25), "
                                    "(5, 32.38, 32.38, 32.38), (6, 0.09, 0.09, 0.09)"),
                     &none)
                .ok);
        // The schema name is quoted so that the server keeps its capital L; the "mixed-case
        // schema" row of tableNames reads this table and expects one row.
        QVERIFY(
            db.query(QStringLiteral("CREATE SCHEMA \"Ledger\"; CREATE TABLE \"Ledger\".entries (id integer); "
                                    "INSERT INTO \"Ledger\".entries VALUES (1)"),
                     &none)
                .ok);
    }
    void init()
    {
        // A fresh page for each test; cleanup stops it again, so no test sees another's grid or
        // fields.
        f->startPage();
        f->ui->t->addItems(
            {"sales.orders", "sales.products", "sales.deliveries", "sales.shifts", "sales.measures"});
    }
    void cleanup() { f->stopPage(); }

    // Each row gives a table, the header section to click, the type code expected in tp, the typed
    // bounds, the texts expected back in sfr and sto after the search, and the sorted keys
    // expected.
    void range_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("fromShown");
        QTest::addColumn<QString>("toShown");
        QTest::addColumn<QStringList>("keys");
        // Both date bounds are rewritten in the locale's form: "2024-01-01" becomes "01/01/2024".
        QTest::newRow("dates, both") << "sales.orders" << 3 << "135"
                                     << "2024-01-01"
                                     << "6/30/2024"
                                     << "01/01/2024"
                                     << "06/30/2024" << QStringList{"10", "11"};
        // The two-digit year "5/2/24" is expected back as "05/02/2024"; an empty upper bound stays
        // empty and leaves the range open above.
        QTest::newRow("dates, only from") << "sales.orders" << 3 << "135"
                                          << "5/2/24"
                                          << ""
                                          << "05/02/2024"
                                          << "" << QStringList{"11"};
        QTest::newRow("dates, only to") << "sales.orders" << 3 << "135"
                                        << ""
                                        << "2024-01-01"
                                        << ""
                                        << "01/01/2024" << QStringList{"12"};
        QTest::newRow("date column, both ends") << "sales.deliveries" << 1 << "133"
                                                << "2024-05-02"
                                                << "12/31/2024"
                                                << "05/02/2024"
                                                << "12/31/2024" << QStringList{"10", "11"};
        // The time bounds are expected back exactly as typed, in both the 12-hour and the 24-hour
        // form.
        QTest::newRow("time column, both ends") << "sales.shifts" << 1 << "134"
                                                << "9:30 AM"
                                                << "22:15"
                                                << "9:30 AM"
                                                << "22:15" << QStringList{"2", "3"};
        // Column 0 of orders is the key itself, so the expected keys equal the bounds 11 and 12.
        QTest::newRow("integers") << "sales.orders" << 0 << "3"
                                  << "11"
                                  << "12"
                                  << "11"
                                  << "12" << QStringList{"11", "12"};
        QTest::newRow("numbers, bounds included") << "sales.products" << 3 << "131"
                                                  << "4.25"
                                                  << "12"
                                                  << "4.25"
                                                  << "12" << QStringList{"P2", "P3"};
        QTest::newRow("numbers, only to") << "sales.products" << 3 << "131"
                                          << ""
                                          << "5"
                                          << ""
                                          << "5" << QStringList{"P2"};
        // Values typed into the column are in a range whose bounds are typed alike, whatever
        // the column's precision.
        QTest::newRow("real, bounds as typed") << "sales.measures" << 1 << "4"
                                               << "0.1"
                                               << "0.2"
                                               << "0.1"
                                               << "0.2" << QStringList{"1", "2", "3"};
        QTest::newRow("real, equal bounds") << "sales.measures" << 1 << "4"
                                            << "32.38"
                                            << "32.38"
                                            << "32.38"
                                            << "32.38" << QStringList{"5"};
        QTest::newRow("double precision, bounds as typed") << "sales.measures" << 2 << "5"
                                                           << "0.1"
                                                           << "0.2"
                                                           << "0.1"
                                                           << "0.2" << QStringList{"1", "2", "3"};
        QTest::newRow("double precision, equal bounds") << "sales.measures" << 2 << "5"
                                                        << "32.38"
                                                        << "32.38"
                                                        << "32.38"
                                                        << "32.38" << QStringList{"5"};
        QTest::newRow("numeric, bounds as typed") << "sales.measures" << 3 << "131"
                                                  << "0.1"
                                                  << "0.2"
                                                  << "0.1"
                                                  << "0.2" << QStringList{"1", "2", "3"};
        QTest::newRow("numeric, equal bounds") << "sales.measures" << 3 << "131"
                                               << "32.38"
                                               << "32.38"
                                               << "32.38"
                                               << "32.38" << QStringList{"5"};
    }
    // Picks the column by clicking its header, checks the reported type, types the bounds, runs
    // the search with Command10, then compares the rewritten bounds, the keys found and the count.
    void range()
    {
        QFETCH(QString, table);
        QFETCH(int, column);
        QFETCH(QString, type);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, fromShown);
        QFETCH(QString, toShown);
        QFETCH(QStringList, keys);
        const auto& ui = *f->ui;
        f->open(table);
        QHeaderView* header = ui.ss2->horizontalHeader();
        // Five pixels inside the section's left edge, halfway down, so the click lands in the
        // section and not on the border with the previous one.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        QCOMPARE(ui.tp->text(), type);
        ui.sfr->setText(from);
        ui.sto->setText(to);
        ui.c_srt[0]->click(); // rows in key order
        QTest::mouseClick(ui.Command10, Qt::LeftButton);
        QCOMPARE(ui.sfr->text(), fromShown);
        QCOMPARE(ui.sto->text(), toShown);
        QVERIFY2(!f->headers().isEmpty(), "the range search was refused");
        // Sorted as strings, so the comparison does not depend on the order the grid shows; every
        // expected list is given in that sorted order.
        QStringList found = f->column(f->headers().first());
        found.sort();
        QCOMPARE(found, keys);
        // The count shown in nr must match the number of keys, so a count taken from a different
        // query would fail here.
        QCOMPARE(ui.nr->text(), QString::number(keys.size()));
    }

    // Names the server would fold to lower case go into the queries quoted, part by
    // part; plain lower-case names keep the query text as written.
    void tableNames_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("count");
        QTest::newRow("mixed-case table in a schema") << "sales.Customers"
                                                      << "SELECT * from sales.\"Customers\""
                                                      << "2";
        QTest::newRow("lower case") << "sales.orders"
                                    << "SELECT * from sales.orders"
                                    << "3";
        QTest::newRow("mixed-case schema") << "Ledger.entries"
                                           << "SELECT * from \"Ledger\".entries"
                                           << "1";
    }
    // Adds the name to t, opens the table, and checks the exact record source text, that no
    // queryFailed signal came, and that both nr and the grid's row count equal the expected count.
    void tableNames()
    {
        QFETCH(QString, table);
        QFETCH(QString, query);
        QFETCH(QString, count);
        auto& p = *f->page;
        const auto& ui = *f->ui;
        QSignalSpy failures(&p, &browser::DataBrowserPage::queryFailed);
        ui.t->addItem(table);
        f->open(table);
        QCOMPARE(f->data2->recordSource(), query);
        // The message is only read when a failure was caught, since first() on an empty spy cannot
        // be taken.
        QVERIFY2(failures.isEmpty(),
                 failures.isEmpty() ? "" : qPrintable(failures.first().first().toString()));
        QCOMPARE(ui.nr->text(), count);
        QCOMPARE(f->grid()->rowCount(), count.toInt());
    }

    // A refused query leaves the grid and count empty; the connection goes on serving
    // the next one.
    void refusedQueryThenAnother()
    {
        // "nope" is not a column of orders, so sorting on it must be refused. The test expects an
        // empty grid, an empty nr, one queryFailed naming "nope", and then a working descending
        // sort on order_id: 12, 11, 10.
        auto& p = *f->page;
        const auto& ui = *f->ui;
        QSignalSpy failures(&p, &browser::DataBrowserPage::queryFailed);
        f->open(QStringLiteral("sales.orders"));
        ui.c->setText(QStringLiteral("nope"));
        QTest::mouseClick(ui.c_srt[1], Qt::LeftButton);
        QCOMPARE(f->grid()->columnCount(), 0);
        QVERIFY(ui.nr->text().isEmpty());
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().first().toString().contains(QStringLiteral("nope")),
                 qPrintable(failures.first().first().toString()));
        ui.c->setText(QStringLiteral("order_id"));
        QTest::mouseClick(ui.c_srt[1], Qt::LeftButton);
        QCOMPARE(f->column(QStringLiteral("order_id")), QStringList({"12", "11", "10"}));
        QCOMPARE(ui.nr->text(), QStringLiteral("3"));
    }

    // Ctrl+End reaches the last row of a sorted table of thousands, Ctrl+Home the first.
    void queryEndInReach()
    {
        // generate_series fills column i with 1 to 3000 on the server, in a single statement.
        QVERIFY(
            f->exec(QStringLiteral("CREATE TABLE sales.big AS SELECT i FROM generate_series(1, 3000) i")));
        f->checkQueryEnd(QStringLiteral("sales.big"), QStringLiteral("i"), 3000);
    }

    void rowsGoneAfterTheCount()
    {
        // Creates 20000 rows numbered 1 to 20000 in i; the table is named and sized for
        // checkRowsGone, which gets 20000 and 12000.
        QVERIFY(f->exec(
            QStringLiteral("CREATE TABLE sales.shrinking AS SELECT i FROM generate_series(1, 20000) i")));
        f->checkRowsGone(QStringLiteral("sales.shrinking"), QStringLiteral("i"), 20000, 12000);
    }

    // Rows read from a place on are those the grid's cursor reads there: on a large table,
    // a scan that joined one under way would start in the middle of it.
    void scansStartAtTheStart()
    {
        // A connection of its own, opened with the on-demand reading, so the setting seen is the
        // one such a connection gets from connectionString; the test itself sets nothing.
        platform::ado::Connection db;
        QVERIFY(db.open(f->connectionString(), platform::ado::ResultReading::OnDemand).ok);
        platform::ado::Recordset shown;
        // SHOW returns one row with one column, read by value(0); with synchronize_seqscans on,
        // the server could start a new sequential scan where one already running has reached.
        QVERIFY(db.query(QStringLiteral("SHOW synchronize_seqscans"), &shown).ok);
        QCOMPARE(shown.value(0), QStringLiteral("off"));
    }

    // A table and columns named with SQL words: every statement of the browser reads them.
    void wordNames()
    {
        // Each name is quoted here because order, from and select are SQL words; checkWordNames
        // gets the table name unquoted.
        QVERIFY(f->exec(
            QStringLiteral("CREATE TABLE sales.\"order\" (\"from\" integer, \"select\" varchar(10))")));
        QVERIFY(f->exec(QStringLiteral("INSERT INTO sales.\"order\" VALUES (1, 'a'), (2, 'b'), (3, 'c')")));
        f->checkWordNames(QStringLiteral("sales.order"));
    }

private:
    // Empty until initTestCase emplaces it, and never filled when there is no server.
    std::optional<BrowserFixture> f;
};

// Creates the application and runs the slots in order; the .moc include after it is needed because
// the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(DataBrowserPgTest)
#include "test_data_browser_pg.moc"
