// The range search and table names against a MariaDB server: datetime, date, time, integer,
// decimal and inexact columns with the type codes its driver reports, bounds included at both ends,
// and names in the server's own quotes where they are no plain identifiers.

#include "browser_fixture.h"

#include <QLocale>
#include <QSignalSpy>
#include <optional>

class DataBrowserMariaDbTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The default locale is fixed to US English so that dates typed as 6/30/2024 are read
        // month first, and so that the bounds written back match the MM/dd/yyyy forms that the
        // range rows expect.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // QSKIP in initTestCase skips every test function of the class, so the fixture below is
        // never built when no server is reachable.
        if (!testsupport::mariadbAvailable())
            QSKIP("no MariaDB test server");
        // The fixture is emplaced only after the availability check, so f holds a value only when
        // a server is present.
        f.emplace(testsupport::mariadbFixture(QStringLiteral("shop_mariadb.sql")));
        QVERIFY(f->ready());
        // Each setup statement is checked on its own, and the statement's text becomes the failure
        // message, so a failing insert or create is named directly.
        for (const char* sql :
             {"INSERT INTO orders VALUES (11, 2, 1, '2024-06-15 08:30:00'), (12, 1, 1, '2023-12-31 "
              "23:00:00')",
              "INSERT INTO products VALUES ('P2', 'EU', 'Pad', 4.25), ('P3', 'US', 'Ink', 12.00)",
              "CREATE TABLE deliveries (order_id integer, due date)",
              "INSERT INTO deliveries VALUES (10, '2024-05-02'), (11, '2024-12-31'), (12, '2024-05-01')",
              "CREATE TABLE shifts (shift_id integer, starts time)",
              "INSERT INTO shifts VALUES (1, '06:00'), (2, '09:30'), (3, '22:15')",
              "CREATE TABLE measures (id integer, r float, d double, n decimal(6,2))",
              "INSERT INTO measures VALUES (1, 0.1, 0.1, 0.1), (2, 0.15, 0.15, 0.15), (3, 0.2, 0.2, 0.2), "
              "(4, 0.25, 0.25, 0.25), (5, 32.38, 32.38, 32.38), (6, 0.09, 0.09, 0.09)",
              "CREATE TABLE `Order Notes` (id integer)", "INSERT INTO `Order Notes` VALUES (1), (2)"})
            QVERIFY2(f->exec(QString::fromLatin1(sql)), sql);
    }
    void init()
    {
        // Qt runs init before every test function and every data row, so each case starts a fresh
        // page whose t list holds only these five table names.
        f->startPage();
        f->ui->t->addItems({"orders", "products", "deliveries", "shifts", "measures"});
    }
    // Stopping the page after each case keeps one case's open table or refused query from carrying
    // into the next.
    void cleanup() { f->stopPage(); }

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
        // Order 10 and order 11 (2024-06-15 08:30) fall inside January 1 through June 30, while
        // order 12 (2023-12-31 23:00) falls before it; the US-form upper bound comes back
        // zero-padded.
        QTest::newRow("datetimes, both") << "orders" << 3 << "135"
                                         << "2024-01-01"
                                         << "6/30/2024"
                                         << "01/01/2024"
                                         << "06/30/2024" << QStringList{"10", "11"};
        // An empty lower bound leaves the range open below, so only order 12, from the last
        // evening of 2023, lies before 2024-01-01.
        QTest::newRow("datetimes, only to") << "orders" << 3 << "135"
                                            << ""
                                            << "2024-01-01"
                                            << ""
                                            << "01/01/2024" << QStringList{"12"};
        // Both ends are inclusive: delivery 10 sits on the lower bound and delivery 11 on the
        // upper, while delivery 12, one day earlier on 2024-05-01, is left out.
        QTest::newRow("date column, both ends") << "deliveries" << 1 << "133"
                                                << "2024-05-02"
                                                << "12/31/2024"
                                                << "05/02/2024"
                                                << "12/31/2024" << QStringList{"10", "11"};
        // A 12-hour bound and a 24-hour bound are each kept as typed; shift 2 at 09:30 and shift 3
        // at 22:15 lie on the bounds, and shift 1 at 06:00 falls outside.
        QTest::newRow("time column, both ends") << "shifts" << 1 << "134"
                                                << "9:30 AM"
                                                << "22:15"
                                                << "9:30 AM"
                                                << "22:15" << QStringList{"2", "3"};
        QTest::newRow("integers") << "orders" << 0 << "3"
                                  << "11"
                                  << "12"
                                  << "11"
                                  << "12" << QStringList{"11", "12"};
        // P2 at 4.25 and P3 at 12.00 sit exactly on the bounds, and the upper bound is shown as
        // typed, 12, not as the stored 12.00.
        QTest::newRow("decimals, bounds included") << "products" << 3 << "131"
                                                   << "4.25"
                                                   << "12"
                                                   << "4.25"
                                                   << "12" << QStringList{"P2", "P3"};
        // Values typed into the column are in a range whose bounds are typed alike, whatever
        // the column's precision.
        QTest::newRow("float, bounds as typed") << "measures" << 1 << "4"
                                                << "0.1"
                                                << "0.2"
                                                << "0.1"
                                                << "0.2" << QStringList{"1", "2", "3"};
        // With both bounds at 32.38, only row 5 matches, so a stored single-precision value must
        // still compare equal to the same number typed as a bound.
        QTest::newRow("float, equal bounds") << "measures" << 1 << "4"
                                             << "32.38"
                                             << "32.38"
                                             << "32.38"
                                             << "32.38" << QStringList{"5"};
        // Rows 1 to 3 hold 0.1, 0.15 and 0.2; row 4 at 0.25 lies above the range and row 6 at 0.09
        // below it.
        QTest::newRow("double, bounds as typed") << "measures" << 2 << "5"
                                                 << "0.1"
                                                 << "0.2"
                                                 << "0.1"
                                                 << "0.2" << QStringList{"1", "2", "3"};
        QTest::newRow("double, equal bounds") << "measures" << 2 << "5"
                                              << "32.38"
                                              << "32.38"
                                              << "32.38"
                                              << "32.38" << QStringList{"5"};
        QTest::newRow("numeric, bounds as typed") << "measures" << 3 << "131"
                                                  << "0.1"
                                                  << "0.2"
                                                  << "0.1"
                                                  << "0.2" << QStringList{"1", "2", "3"};
        // The decimal(6,2) column holds 32.38 exactly, so this row checks equal bounds without any
        // rounding in play.
        QTest::newRow("numeric, equal bounds") << "measures" << 3 << "131"
                                               << "32.38"
                                               << "32.38"
                                               << "32.38"
                                               << "32.38" << QStringList{"5"};
    }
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
        // The click lands 5 pixels inside the left edge of the column's section, at half the
        // header's height, which picks that column for the search.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(column) + 5, header->height() / 2));
        // The type text shown for the picked column must match before the bounds are entered.
        QCOMPARE(ui.tp->text(), type);
        ui.sfr->setText(from);
        ui.sto->setText(to);
        ui.c_srt[0]->click(); // rows in key order
        QTest::mouseClick(ui.Command10, Qt::LeftButton);
        // After the search, both bound fields hold their normalized forms, not the text typed into
        // them.
        QCOMPARE(ui.sfr->text(), fromShown);
        QCOMPARE(ui.sto->text(), toShown);
        // An empty header list means no grid was produced, so checking it first keeps the column
        // lookup below from running on nothing.
        QVERIFY2(!f->headers().isEmpty(), "the range search was refused");
        QStringList found = f->column(f->headers().first());
        // The keys are sorted as strings; every expected list (10 and 11, P2 and P3, 1 to 3) is
        // already in that order.
        found.sort();
        QCOMPARE(found, keys);
        // The text of nr must equal the number of expected keys, so the count and the grid agree.
        QCOMPARE(ui.nr->text(), QString::number(keys.size()));
    }

    // The server keeps unquoted names as written: a mixed-case name goes in as it is, a
    // name with a blank in the server's quotes.
    void tableNames_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("count");
        // Customers is used unquoted with its case kept, and the statement written by the browser
        // uses a lowercase from.
        QTest::newRow("mixed case") << "Customers"
                                    << "SELECT * from Customers"
                                    << "2";
        QTest::newRow("not an identifier") << "Order Notes"
                                           << "SELECT * from `Order Notes`"
                                           << "2";
    }
    void tableNames()
    {
        QFETCH(QString, table);
        QFETCH(QString, query);
        QFETCH(QString, count);
        auto& p = *f->page;
        const auto& ui = *f->ui;
        // The spy records every queryFailed emission, so a refused statement surfaces with its
        // message rather than only as a missing row count.
        QSignalSpy failures(&p, &browser::DataBrowserPage::queryFailed);
        ui.t->addItem(table);
        f->open(table);
        // The statement the page builds is compared as exact text, quoting included.
        QCOMPARE(f->data2->recordSource(), query);
        QVERIFY2(failures.isEmpty(),
                 failures.isEmpty() ? "" : qPrintable(failures.first().first().toString()));
        QCOMPARE(ui.nr->text(), count);
        // The count is checked in two places, in nr's text and in the grid's row count, so both
        // must show the table's rows.
        QCOMPARE(f->grid()->rowCount(), count.toInt());
    }

    // A refused query leaves the grid and count empty; the connection goes on serving
    // the next one.
    void refusedQueryThenAnother()
    {
        auto& p = *f->page;
        const auto& ui = *f->ui;
        QSignalSpy failures(&p, &browser::DataBrowserPage::queryFailed);
        f->open(QStringLiteral("orders"));
        ui.c->setText(QStringLiteral("nope"));
        QTest::mouseClick(ui.c_srt[1], Qt::LeftButton);
        // A refused statement leaves the grid with no columns at all, not the columns of the last
        // table opened.
        QCOMPARE(f->grid()->columnCount(), 0);
        QVERIFY(ui.nr->text().isEmpty());
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().first().toString().contains(QStringLiteral("nope")),
                 qPrintable(failures.first().first().toString()));
        ui.c->setText(QStringLiteral("order_id"));
        QTest::mouseClick(ui.c_srt[1], Qt::LeftButton);
        // The second statement on the same page succeeds, and its rows come back as 12, 11, 10, in
        // descending key order.
        QCOMPARE(f->column(QStringLiteral("order_id")), QStringList({"12", "11", "10"}));
        QCOMPARE(ui.nr->text(), QStringLiteral("3"));
    }

    // Ctrl+End reaches the last row of a sorted table of thousands, Ctrl+Home the first.
    void queryEndInReach()
    {
        QVERIFY(f->exec(QStringLiteral("CREATE TABLE digits (d integer)")));
        QVERIFY(f->exec(
            QStringLiteral("INSERT INTO digits VALUES (0), (1), (2), (3), (4), (5), (6), (7), (8), (9)")));
        // Joining four copies of digits and keeping a.d below 3 yields 3 × 10 × 10 × 10 = 3000
        // rows; i runs from 1 (all zeros) to 3000 (2, 9, 9, 9 gives 2999 plus 1).
        QVERIFY(f->exec(
            QStringLiteral("CREATE TABLE big AS SELECT a.d * 1000 + b.d * 100 + c.d * 10 + e.d + 1 AS i "
                           "FROM digits a, digits b, digits c, digits e WHERE a.d < 3")));
        // The 3000 passed here is both the row count and the largest value of i.
        f->checkQueryEnd(QStringLiteral("big"), QStringLiteral("i"), 3000);
    }

    // A table and columns named with SQL words: every statement of the browser reads them.
    void wordNames()
    {
        // order, from and select are reserved words, so creating them needs the server's
        // backticks.
        QVERIFY(f->exec(QStringLiteral("CREATE TABLE `order` (`from` integer, `select` varchar(10))")));
        QVERIFY(f->exec(QStringLiteral("INSERT INTO `order` VALUES (1, 'a'), (2, 'b'), (3, 'c')")));
        f->checkWordNames(QStringLiteral("order"));
    }

private:
    // The fixture is held in std::optional so its construction can wait until initTestCase has
    // confirmed a server is available.
    std::optional<BrowserFixture> f;
};

// QTEST_MAIN supplies main, and the .moc include is needed because the Q_OBJECT class is declared
// in this .cpp file.
QTEST_MAIN(DataBrowserMariaDbTest)
#include "test_data_browser_mariadb.moc"
