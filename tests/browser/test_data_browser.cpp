/*
 * Drives a Data Browser page by the user's clicks, keys and wheel against the fixture database and
 * checks the grid, the page's boxes, its signals and the recordSource its data control is given.
 * One BrowserFixture, f, is built with the test object. Before each test, init gives it a fresh
 * page and data control, with messages emptied, and cleanup drops them after. The database file
 * lives for the whole run, so a table one test leaves is seen by the next, and several tests drop
 * a table before making it. Each _data slot lists rows that the slot of the same name fetches by
 * column name.
 */
#include "browser_fixture.h"

#include <QLocale>
#include <QProcess>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableView>
#include <QWheelEvent>

class DataBrowserTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // Date bounds are read as the user's locale writes them.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // QFAIL in initTestCase stops the run before any test slot. ready is false when the SQLite
        // file could not be made or opened, or when the third customer could not be inserted.
        if (!f.ready())
            QFAIL("fixture not built");
    }
    // startPage also empties the export folder and resets opened and openerAnswer, so no test sees
    // another's export.
    void init() { f.startPage(); }
    // stopPage resets ui before page, because ui was emplaced over that page, and resets the data
    // control last.
    void cleanup() { f.stopPage(); }

    void openShowsTheTableAndItsCount()
    {
        const auto& ui = *f.ui;
        // Every box is filled before the open, so the checks after it can tell which boxes opening
        // clears and which it keeps.
        ui.c->setText(QStringLiteral("Name"));
        ui.v->setText(QStringLiteral("x"));
        ui.tp->setText(QStringLiteral("200"));
        ui.sfr->setText(QStringLiteral("A"));
        ui.sto->setText(QStringLiteral("Z"));
        ui.s1[2]->setChecked(true);

        f.open(QStringLiteral("Customers"));
        // The open sends the bare SELECT, with no where or order by, whatever the boxes held
        // before it.
        QCOMPARE(f.data2->recordSource(), QStringLiteral("SELECT * from Customers"));
        QCOMPARE(f.headers(), QStringList({"CustomerId", "Name", "Email", "Balance", "Active", "Born"}));
        // The fixture inserted O'Brien as the third customer; its quote reads back as one
        // character.
        QCOMPARE(f.column("Name"), QStringList({"Ada", "Brian", "O'Brien"}));
        // O'Brien's Email was inserted as NULL and reads back as an empty string.
        QCOMPARE(f.column("Email"), QStringList({"ada@example.org", "", ""}));
        QCOMPARE(ui.nr->text(), QStringLiteral("3"));
        // Opening empties the column (and its two echoes) and the value, nothing else.
        QVERIFY(ui.c->text().isEmpty() && ui.cv1->text().isEmpty() && ui.cv2->text().isEmpty());
        QVERIFY(ui.v->text().isEmpty());
        QCOMPARE(ui.tp->text(), QStringLiteral("200"));
        QCOMPARE(ui.sfr->text(), QStringLiteral("A"));
        QCOMPARE(ui.sto->text(), QStringLiteral("Z"));
        QVERIFY(ui.s1[2]->isChecked());
        QVERIFY(f.messages.isEmpty());
    }

    void anotherTableEmptiesTheCountOnly()
    {
        f.open(QStringLiteral("Customers"));
        // select only clicks the list item and Command2 is not pressed, so the grid still holds
        // Customers' three rows while nr is emptied.
        f.select(QStringLiteral("Orders"));
        QVERIFY(f.ui->nr->text().isEmpty());
        QCOMPARE(f.column("Name").size(), 3);
        // Only the Command2 click runs the query on Orders, whose one row shows as a count of 1.
        QTest::mouseClick(f.ui->Command2, Qt::LeftButton);
        QCOMPARE(f.headers(), QStringList({"OrderId", "CustomerId", "SoldBy", "OrderDate"}));
        QCOMPARE(f.ui->nr->text(), QStringLiteral("1"));
    }

    // Moving through the list by the keyboard is a click on the new row; emptying the
    // list is none.
    void keyboardSelectionActsAsAClick()
    {
        const auto& ui = *f.ui;
        f.open(QStringLiteral("Customers"));
        ui.t->setFocus();
        // Down moves from Customers to Employees, the next name startPage added to the list.
        QTest::keyClick(ui.t, Qt::Key_Down);
        QCOMPARE(ui.t->selectedText(), QStringLiteral("Employees"));
        QVERIFY(ui.nr->text().isEmpty());
        QTest::mouseClick(ui.Command2, Qt::LeftButton);
        QCOMPARE(ui.nr->text(), QStringLiteral("2"));
        // Clearing the list leaves no current item; nr keeping 2 shows this is not handled as a
        // click.
        ui.t->clear();
        QCOMPARE(ui.nr->text(), QStringLiteral("2"));
    }

    // Changing the criteria tab or hovering over one leaves the grid where it was.
    void gridStaysInPlace()
    {
        auto& p = *f.page;
        const auto& ui = *f.ui;
        p.resize(900, 600);
        p.show();
        QVERIFY(QTest::qWaitForWindowExposed(&p));
        // Tab 0 is shown and pending events run before the grid's geometry is taken as the
        // reference.
        p.chdbc_Click(0);
        QCoreApplication::processEvents();
        const QRect grid = ui.ss2->geometry();
        // The sequence returns to tab 0 and shows tab 2 twice, so a change, a return and a repeat
        // are each checked.
        for (int tab : {1, 2, 0, 2}) {
            p.chdbc_Click(tab);
            p.chdbc_MouseMove(tab);
            QCoreApplication::processEvents();
            QCOMPARE(ui.ss2->geometry(), grid);
            // The geometry is checked again after clearTabFrames, so removing the frames does not
            // move the grid either.
            p.clearTabFrames();
            QCoreApplication::processEvents();
            QCOMPARE(ui.ss2->geometry(), grid);
        }
    }

    void sort_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QStringList>("names");
        // button indexes c_srt: index 0 gives the ascending order of this row, index 1 the
        // descending one.
        QTest::newRow("asc") << 0 << QStringList{"Ada", "Brian", "O'Brien"};
        QTest::newRow("desc") << 1 << QStringList{"O'Brien", "Brian", "Ada"};
    }
    void sort()
    {
        QFETCH(int, button);
        QFETCH(QStringList, names);
        f.open(QStringLiteral("Customers"));
        f.ui->c->setText(QStringLiteral("Name"));
        QTest::mouseClick(f.ui->c_srt[std::size_t(button)], Qt::LeftButton);
        QCOMPARE(f.column("Name"), names);
        QCOMPARE(f.ui->nr->text(), QStringLiteral("3"));
        // The sort keeps the column text typed, where an open empties it.
        QCOMPARE(f.ui->c->text(), QStringLiteral("Name"));
    }

    // A query the database refuses leaves the grid and the count empty, and names the
    // database's reason, whatever the last query showed.
    void refusedQuery_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("reason");
        // Each row names a column the table lacks, so every action sends a statement SQLite
        // refuses; reason is matched as part of the failure text.
        QTest::newRow("sort, unknown column") << "sort"
                                              << "Nope"
                                              << "no such column: Nope";
        QTest::newRow("filter, unknown column") << "filter"
                                                << "Nope"
                                                << "no such column: Nope";
        QTest::newRow("range, unknown column") << "range"
                                               << "Nope"
                                               << "no such column: Nope";
    }
    void refusedQuery()
    {
        QFETCH(QString, action);
        QFETCH(QString, column);
        QFETCH(QString, reason);
        auto& p = *f.page;
        const auto& ui = *f.ui;
        QSignalSpy failures(&p, &browser::DataBrowserPage::queryFailed);
        f.open(QStringLiteral("Customers"));
        // The three rows are shown first, so the checks below prove that the failure cleared them.
        QCOMPARE(ui.nr->text(), QStringLiteral("3"));
        ui.c->setText(column);
        ui.v->setText(QStringLiteral("A"));
        ui.tp->setText(QStringLiteral("3"));
        ui.sfr->setText(QStringLiteral("1"));
        if (action == QLatin1String("sort"))
            QTest::mouseClick(ui.c_srt[0], Qt::LeftButton);
        else if (action == QLatin1String("filter"))
            QTest::mouseClick(ui.Command7, Qt::LeftButton);
        else
            QTest::mouseClick(ui.Command10, Qt::LeftButton);
        QCOMPARE(f.grid()->columnCount(), 0);
        QCOMPARE(f.grid()->rowCount(), 0);
        QVERIFY(ui.nr->text().isEmpty());
        // Exactly one queryFailed is emitted, and messages stays empty, so the reason goes out by
        // that signal alone.
        QCOMPARE(failures.size(), 1);
        QVERIFY2(failures.first().first().toString().contains(reason),
                 qPrintable(failures.first().first().toString()));
        QVERIFY(f.messages.isEmpty());

        // The next query that runs shows its rows and count again.
        QSignalSpy shown(&p, &browser::DataBrowserPage::queryShown);
        // queryShown is spied only from here, so the single signal counted is this open's;
        // Employees holds two rows.
        f.open(QStringLiteral("Employees"));
        QCOMPARE(shown.size(), 1);
        QCOMPARE(ui.nr->text(), QStringLiteral("2"));
    }

    // A sort with no column says what to do and leaves the grid, its order and its count
    // as they were; the database is not asked.
    void sortWithoutAColumn_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<int>("button");
        QTest::newRow("empty, asc") << "" << 0;
        // A box of blanks counts as no column, just as an empty one does.
        QTest::newRow("blanks, desc") << "   " << 1;
    }
    void sortWithoutAColumn()
    {
        QFETCH(QString, column);
        QFETCH(int, button);
        auto& p = *f.page;
        const auto& ui = *f.ui;
        f.open(QStringLiteral("Customers"));
        ui.c->setText(QStringLiteral("Name"));
        // A descending sort comes first, so the order checked later is not simply the table's own
        // order.
        QTest::mouseClick(ui.c_srt[1], Qt::LeftButton);
        const QStringList names = f.column("Name");
        QCOMPARE(names, QStringList({"O'Brien", "Brian", "Ada"}));
        // recordSource is kept to prove that the refused sort sends no new statement.
        const QString source = f.data2->recordSource();
        QSignalSpy failures(&p, &browser::DataBrowserPage::queryFailed);
        QSignalSpy notices(&p, &browser::DataBrowserPage::notice);
        ui.c->setText(column);
        QTest::mouseClick(ui.c_srt[std::size_t(button)], Qt::LeftButton);
        // A single notice signal carries the hint; no queryFailed follows and messages stays
        // empty.
        QCOMPARE(notices.size(), 1);
        QVERIFY2(notices.first().first().toString().startsWith(QStringLiteral("Choose a column to sort by")),
                 qPrintable(notices.first().first().toString()));
        QVERIFY(failures.isEmpty());
        QCOMPARE(f.data2->recordSource(), source);
        QCOMPARE(f.headers().size(), 6);
        QCOMPARE(f.column("Name"), names);
        QCOMPARE(ui.nr->text(), QStringLiteral("3"));
        QVERIFY(f.messages.isEmpty());
    }

    // A click on the table already selected empties the count as a click on another does.
    void clickOnTheSelectedTable()
    {
        f.open(QStringLiteral("Customers"));
        QCOMPARE(f.ui->nr->text(), QStringLiteral("3"));
        // Customers is already current, yet the click still empties nr and leaves the three rows
        // in the grid.
        f.select(QStringLiteral("Customers"));
        QVERIFY(f.ui->nr->text().isEmpty());
        QCOMPARE(f.column("Name").size(), 3);
    }

    // A name that is no plain identifier goes into the queries quoted.
    void tableNameNeedingQuotes()
    {
        // The space in the name means it must be written in double quotes in SQL.
        QVERIFY(f.exec(QStringLiteral("CREATE TABLE \"Order Notes\" (Id INTEGER, Note TEXT)")));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO \"Order Notes\" VALUES (1, 'late'), (2, 'lost')")));
        f.ui->t->addItem(QStringLiteral("Order Notes"));
        f.open(QStringLiteral("Order Notes"));
        QCOMPARE(f.data2->recordSource(), QStringLiteral("SELECT * from \"Order Notes\""));
        QCOMPARE(f.ui->nr->text(), QStringLiteral("2"));
        f.ui->c->setText(QStringLiteral("Id"));
        // The sort statement must quote the table as well; the two notes in descending Id order
        // show it ran.
        QTest::mouseClick(f.ui->c_srt[1], Qt::LeftButton);
        QCOMPARE(f.column("Note"), QStringList({"lost", "late"}));
        QCOMPARE(f.ui->nr->text(), QStringLiteral("2"));
        // The page goes before the table is dropped.
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE \"Order Notes\"")));
    }

    void filter_data()
    {
        // option indexes s1, and the filter works on Name, whose values are Ada, Brian and
        // O'Brien.
        QTest::addColumn<int>("option");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("begin with") << 0 << "B" << QStringList{"Brian"};
        QTest::newRow("end with") << 1 << "an" << QStringList{"Brian"};
        // "ri" occurs in Brian and in O'Brien, so both of them match.
        QTest::newRow("contain") << 2 << "ri" << QStringList{"Brian", "O'Brien"};
        QTest::newRow("equal") << 3 << "Ada" << QStringList{"Ada"};
        QTest::newRow("equal, quote inside") << 3 << "O'Brien" << QStringList{"O'Brien"};
        // The value holds a quote, which must reach the statement without ending its literal;
        // O'Brien matching shows that it does.
        QTest::newRow("begin with a quote") << 0 << "O'" << QStringList{"O'Brien"};
        // A lone quote inside a name finds O'Brien alone.
        QTest::newRow("quote, no match") << 2 << "'" << QStringList{"O'Brien"};
        // An empty value removes no row, so all three stay.
        QTest::newRow("empty value") << 0 << "" << QStringList{"Ada", "Brian", "O'Brien"};
        // No match leaves the grid empty, and nr then reads 0, which is names.size().
        QTest::newRow("no row") << 3 << "Nobody" << QStringList{};
    }
    void filter()
    {
        QFETCH(int, option);
        QFETCH(QString, value);
        QFETCH(QStringList, names);
        f.open(QStringLiteral("Customers"));
        f.ui->c->setText(QStringLiteral("Name"));
        f.ui->v->setText(value);
        f.ui->s1[std::size_t(option)]->setChecked(true);
        QTest::mouseClick(f.ui->Command7, Qt::LeftButton);
        // The filter narrows the rows only; all six columns stay.
        QCOMPARE(f.column("Name"), names);
        QCOMPARE(f.headers().size(), 6);
        QCOMPARE(f.ui->nr->text(), QString::number(names.size()));
    }

    void range_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("names");
        // all is the expected result wherever the bounds leave every row in.
        const QStringList all{"Ada", "Brian", "O'Brien"};
        QTest::newRow("number, both") << "131"
                                      << "CustomerId"
                                      << "2"
                                      << "3" << QStringList{"Brian", "O'Brien"};
        // With only an upper bound, CustomerId up to 1 keeps Ada alone.
        QTest::newRow("number, only to") << "131"
                                         << "CustomerId"
                                         << ""
                                         << "1" << QStringList{"Ada"};
        // With only a lower bound of 10 on Balance, Ada and O'Brien stay; O'Brien was inserted
        // with 25.
        QTest::newRow("number, only from") << "131"
                                           << "Balance"
                                           << "10"
                                           << "" << QStringList{"Ada", "O'Brien"};
        // Text bounds compare as strings: from B to P takes Brian and O'Brien, while Ada sorts
        // before B.
        QTest::newRow("text, both") << "200"
                                    << "Name"
                                    << "B"
                                    << "P" << QStringList{"Brian", "O'Brien"};
        // The bound O'A holds a quote. O'Brien sorts after it, since B follows A after the common
        // O', and Ada and Brian sort before it.
        QTest::newRow("text, quote inside") << "200"
                                            << "Name"
                                            << "O'A"
                                            << "" << QStringList{"O'Brien"};
        // With tp empty, all rows come back, though the bounds B to C would keep Brian alone.
        QTest::newRow("no type") << ""
                                 << "Name"
                                 << "B"
                                 << "C" << all;
        // Equal bounds of 2 keep the row holding 2, so both ends are included.
        QTest::newRow("integer") << "3"
                                 << "CustomerId"
                                 << "2"
                                 << "2" << QStringList{"Brian"};
        QTest::newRow("other type") << "11"
                                    << "Active"
                                    << "1"
                                    << "1" << all;
        // With neither bound, every row stays.
        QTest::newRow("no bounds") << "200"
                                   << "Name"
                                   << ""
                                   << "" << all;
    }
    void range()
    {
        QFETCH(QString, type);
        QFETCH(QString, column);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, names);
        f.open(QStringLiteral("Customers"));
        f.ui->tp->setText(type);
        f.ui->c->setText(column);
        f.ui->sfr->setText(from);
        f.ui->sto->setText(to);
        QTest::mouseClick(f.ui->Command10, Qt::LeftButton);
        QCOMPARE(f.column("Name"), names);
        QCOMPARE(f.ui->nr->text(), QString::number(names.size()));
        // These bounds keep their text, while date and timestamp bounds below are rewritten.
        QCOMPARE(f.ui->sfr->text(), from);
        QCOMPARE(f.ui->sto->text(), to);
    }

    // Values typed into a column of inexact numbers are in a range whose bounds are typed
    // alike, with the type code the driver gives the column.
    void inexactRange_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QStringList>("ids");
        // Each row is run on r, f and d alike, the columns declared REAL, FLOAT and DOUBLE.
        for (const char* column : {"r", "f", "d"}) {
            // From 0.1 to 0.2 must take 0.1, 0.15 and 0.2 with both ends kept, and leave out 0.09
            // and 0.25.
            QTest::addRow("%s, bounds as typed", column) << column << "0.1"
                                                         << "0.2" << QStringList{"1", "2", "3"};
            // Equal bounds of 32.38 must find row 5 alone, so the typed bound and the stored value
            // must compare equal.
            QTest::addRow("%s, equal bounds", column) << column << "32.38"
                                                      << "32.38" << QStringList{"5"};
        }
    }
    void inexactRange()
    {
        QFETCH(QString, column);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QStringList, ids);
        // A failed check returns before the drop at the end, so a table left by an earlier row is
        // dropped here first.
        QVERIFY(f.exec(QStringLiteral("DROP TABLE IF EXISTS Measures")));
        QVERIFY(f.exec(QStringLiteral("CREATE TABLE Measures (id INTEGER, r REAL, f FLOAT, d DOUBLE)")));
        QVERIFY(
            f.exec(QStringLiteral("INSERT INTO Measures VALUES (1, 0.1, 0.1, 0.1), (2, 0.15, 0.15, 0.15), "
                                  "(3, 0.2, 0.2, 0.2), (4, 0.25, 0.25, 0.25), (5, 32.38, 32.38, 32.38), "
                                  "(6, 0.09, 0.09, 0.09)")));
        f.ui->t->addItem(QStringLiteral("Measures"));
        f.open(QStringLiteral("Measures"));
        // ss2_pick_column sets tp from the column picked, as dateRange checks, so no type is typed
        // here.
        f.page->ss2_pick_column(int(f.headers().indexOf(column)));
        f.ui->sfr->setText(from);
        f.ui->sto->setText(to);
        QTest::mouseClick(f.ui->Command10, Qt::LeftButton);
        QCOMPARE(f.column(QStringLiteral("id")), ids);
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Measures")));
    }

    // Date bounds are rewritten as month/day/year in their boxes and go to the database
    // in the driver's date escape; both ends are included.
    void dateRange_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("fromShown");
        QTest::addColumn<QString>("toShown");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QStringList>("names");
        // An ISO date and a month/day/year date with one-digit parts both read, and each is shown
        // back zero-padded.
        QTest::newRow("both, first day included")
            << "1975-06-30"
            << "1/1/1990"
            << "06/30/1975"
            << "01/01/1990"
            << "SELECT * from Customers where Born >= {d '1975-06-30'} and Born <= {d '1990-01-01'}"
            << QStringList{"O'Brien"};
        // With from empty, only the upper bound goes into the statement; the written-out date
        // reads under the locale set in initTestCase.
        QTest::newRow("last day included")
            << ""
            << "January 2, 1990"
            << ""
            << "01/02/1990"
            << "SELECT * from Customers where Born <= {d '1990-01-02'}" << QStringList{"Ada", "O'Brien"};
    }
    void dateRange()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, fromShown);
        QFETCH(QString, toShown);
        QFETCH(QString, query);
        QFETCH(QStringList, names);
        auto& p = *f.page;
        const auto& ui = *f.ui;
        f.open(QStringLiteral("Customers"));
        // Column 5 is Born in the header list that openShowsTheTableAndItsCount checks.
        p.ss2_pick_column(5);
        QCOMPARE(ui.tp->text(), QStringLiteral("133"));
        ui.sfr->setText(from);
        ui.sto->setText(to);
        QTest::mouseClick(ui.Command10, Qt::LeftButton);
        QCOMPARE(ui.sfr->text(), fromShown);
        QCOMPARE(ui.sto->text(), toShown);
        // The exact statement is compared, with >= and <= on the two escaped dates.
        QCOMPARE(f.data2->recordSource(), query);
        QCOMPARE(f.column("Name"), names);
        QCOMPARE(ui.nr->text(), QString::number(names.size()));
    }

    // A timestamp column takes timestamp bounds; a text that reads as no date stays as
    // typed, for the database to judge.
    void timestampRange()
    {
        auto& p = *f.page;
        const auto& ui = *f.ui;
        f.open(QStringLiteral("Orders"));
        // Column 3 of Orders is OrderDate, the last of its headers in
        // anotherTableEmptiesTheCountOnly.
        p.ss2_pick_column(3);
        QCOMPARE(ui.tp->text(), QStringLiteral("135"));
        ui.sfr->setText(QStringLiteral("2024-05-01"));
        QTest::mouseClick(ui.Command10, Qt::LeftButton);
        // A date with no time becomes midnight of that day inside the ts escape.
        QCOMPARE(ui.sfr->text(), QStringLiteral("05/01/2024"));
        QCOMPARE(f.data2->recordSource(),
                 QStringLiteral("SELECT * from Orders where OrderDate >= {ts '2024-05-01 00:00:00'}"));
        QCOMPARE(ui.nr->text(), QStringLiteral("1"));
        // The from bound stays in its box, so the second click sends both bounds joined by and.
        ui.sto->setText(QStringLiteral("someday"));
        QTest::mouseClick(ui.Command10, Qt::LeftButton);
        QCOMPARE(ui.sto->text(), QStringLiteral("someday"));
        QCOMPARE(f.data2->recordSource(),
                 QStringLiteral("SELECT * from Orders where OrderDate >= {ts '2024-05-01 00:00:00'} and "
                                "OrderDate <= {ts 'someday'}"));
    }

    // A time column takes time bounds, read in the user's locale; both ends included.
    void timeRange()
    {
        QVERIFY(f.exec(QStringLiteral("CREATE TABLE Shifts (Name VARCHAR(10), Starts TIME)")));
        QVERIFY(f.exec(QStringLiteral(
            "INSERT INTO Shifts VALUES ('early', '06:00:00'), ('day', '09:30:00'), ('late', '22:15:00')")));
        auto& p = *f.page;
        const auto& ui = *f.ui;
        ui.t->addItem(QStringLiteral("Shifts"));
        f.open(QStringLiteral("Shifts"));
        p.ss2_pick_column(1);
        QCOMPARE(ui.tp->text(), QStringLiteral("134"));
        // A 12-hour time with AM and a bare 24-hour time both read, and both go out as hh:mm:ss.
        ui.sfr->setText(QStringLiteral("9:30 AM"));
        ui.sto->setText(QStringLiteral("22:15"));
        QTest::mouseClick(ui.Command10, Qt::LeftButton);
        QCOMPARE(f.data2->recordSource(),
                 QStringLiteral(
                     "SELECT * from Shifts where Starts >= {t '09:30:00'} and Starts <= {t '22:15:00'}"));
        // Unlike date bounds, time bounds keep their text as typed.
        QCOMPARE(ui.sfr->text(), QStringLiteral("9:30 AM"));
        // early, at 06:00, falls below the lower bound, while day, at exactly 09:30, is kept.
        QCOMPARE(f.column("Name"), QStringList({"day", "late"}));
        QCOMPARE(ui.nr->text(), QStringLiteral("2"));
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Shifts")));
    }

    void gridPicks()
    {
        const auto& ui = *f.ui;
        f.open(QStringLiteral("Customers"));
        QHeaderView* header = ui.ss2->horizontalHeader();
        // A click a few pixels into header section 1 picks the Name column.
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
        QCOMPARE(ui.c->text(), QStringLiteral("Name"));
        QCOMPARE(ui.cv1->text(), QStringLiteral("Name"));
        QCOMPARE(ui.cv2->text(), QStringLiteral("Name"));
        QCOMPARE(ui.tp->text(), QStringLiteral("200"));

        // Row 0 of column 5 is a Born cell; a click on a cell picks its column just as a header
        // click does.
        const QModelIndex born = f.grid()->index(0, 5);
        QTest::mouseClick(ui.ss2->viewport(), Qt::LeftButton, {}, ui.ss2->visualRect(born).center());
        QCOMPARE(ui.c->text(), QStringLiteral("Born"));
        QCOMPARE(ui.tp->text(), QStringLiteral("133"));

        // A double click: a click, then the second press.
        const QModelIndex name = f.grid()->index(2, 1);
        QTest::mouseClick(ui.ss2->viewport(), Qt::LeftButton, {}, ui.ss2->visualRect(name).center());
        QTest::mouseDClick(ui.ss2->viewport(), Qt::LeftButton, {}, ui.ss2->visualRect(name).center());
        // The double click copies the cell's text, quote included, into v.
        QCOMPARE(ui.v->text(), QStringLiteral("O'Brien"));
        QCOMPARE(ui.c->text(), QStringLiteral("Name"));              // the click picked its column
        QCOMPARE(f.column("Name").at(2), QStringLiteral("O'Brien")); // the grid takes no edits

        // A column typed by hand is echoed, the type stays the last pick's.
        ui.c->setText(QStringLiteral("Email"));
        QCOMPARE(ui.cv1->text(), QStringLiteral("Email"));
        QCOMPARE(ui.cv2->text(), QStringLiteral("Email"));
        QCOMPARE(ui.tp->text(), QStringLiteral("200"));
    }

    // The picked value filters as it is, quote included.
    void pickedValueFilters()
    {
        f.open(QStringLiteral("Customers"));
        const QModelIndex name = f.grid()->index(2, 1);
        QTest::mouseClick(f.ui->ss2->viewport(), Qt::LeftButton, {}, f.ui->ss2->visualRect(name).center());
        QTest::mouseDClick(f.ui->ss2->viewport(), Qt::LeftButton, {}, f.ui->ss2->visualRect(name).center());
        // The picked O'Brien goes to the filter unchanged, and CustomerId 3 shows it matched that
        // exact row.
        f.ui->s1[3]->setChecked(true);
        QTest::mouseClick(f.ui->Command7, Qt::LeftButton);
        QCOMPARE(f.column("CustomerId"), QStringList{"3"});
    }

    // A big table reaches the view in chunks, and the count is the whole table's.
    void largeTableInChunks()
    {
        // The table is made on a connection of the test's own, beside the data control's.
        platform::ado::Connection db;
        QVERIFY(db.open(f.data2->connectionString()).ok);
        platform::ado::Recordset none;
        QVERIFY(db.query(QStringLiteral("CREATE TABLE Big AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                        "SELECT i + 1 FROM n WHERE i < 5000) SELECT i FROM n"),
                         &none)
                    .ok);
        f.ui->t->addItem(QStringLiteral("Big"));
        f.open(QStringLiteral("Big"));
        QCOMPARE(f.ui->nr->text(), QStringLiteral("5000"));
        // Fewer rows than the count are read at first, and the rest wait for fetchMore.
        QVERIFY(f.grid()->rowCount() < 5000);
        f.ui->ss2->scrollToBottom();
        // canFetchMore turns false once the query has no rows left to read.
        while (f.grid()->canFetchMore({}))
            f.grid()->fetchMore({});
        QCOMPARE(f.grid()->rowCount(), 5000);
        // Row 4999 holds 5000, the table's last i.
        QCOMPARE(f.grid()->index(4999, 0).data().toString(), QStringLiteral("5000"));
        QVERIFY(db.query(QStringLiteral("DROP TABLE Big"), &none).ok);
    }

    // While the grid shows a large table, sorted, filtered or as it is, another program
    // (the sqlite3 shell, which does not wait for a lock) writes to the database between
    // two reads of the grid: the rows shown stay, and reading on gives each of the
    // query's rows once, in its order, the written one with its new value.
    void writerWhileShown_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("firstValue");
        QTest::addColumn<int>("step");
        // rows is the query's count, and row k holds firstValue + k * step; for the sorted rows,
        // row 2 holds 200000 - 2 = 199998.
        QTest::newRow("open") << "open" << 200000 << 1 << 1;
        QTest::newRow("sorted") << "sort" << 200000 << 200000 << -1;
        // The filter keeps rows where even = 1, the 100000 even i: 2, 4, 6 and on.
        QTest::newRow("filtered") << "filter" << 100000 << 2 << 2;
        // A view has no rowid: its blocks are read from their place.
        QTest::newRow("view") << "view" << 200000 << 1 << 1;
        QTest::newRow("view, sorted") << "view sort" << 200000 << 200000 << -1;
    }
    void writerWhileShown()
    {
        QFETCH(QString, query);
        QFETCH(int, rows);
        QFETCH(int, firstValue);
        QFETCH(int, step);
        QVERIFY(f.exec(QStringLiteral("DROP TABLE IF EXISTS Big")));
        QVERIFY(f.exec(QStringLiteral("CREATE TABLE Big (i INTEGER, even INTEGER, note TEXT)")));
        QVERIFY(
            f.exec(QStringLiteral("INSERT INTO Big WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                  "FROM n WHERE i < 200000) SELECT i, 1 - i % 2, '' FROM n")));
        QVERIFY(f.exec(QStringLiteral("DROP VIEW IF EXISTS BigView")));
        // The view lists Big's rows as they are, for the rows that open it instead of the table.
        QVERIFY(f.exec(QStringLiteral("CREATE VIEW BigView AS SELECT * FROM Big")));
        const auto& ui = *f.ui;
        const QString table =
            query.startsWith(QLatin1String("view")) ? QStringLiteral("BigView") : QStringLiteral("Big");
        ui.t->addItem(table);
        f.open(table);
        ui.c->setText(QStringLiteral("i"));
        // endsWith matches both sort and view sort, while open and view take neither branch.
        if (query.endsWith(QLatin1String("sort"))) {
            QTest::mouseClick(ui.c_srt[1], Qt::LeftButton);
        } else if (query == QLatin1String("filter")) {
            // The filter is on even, set over the i typed above.
            ui.c->setText(QStringLiteral("even"));
            ui.v->setText(QStringLiteral("1"));
            ui.s1[3]->setChecked(true);
            QTest::mouseClick(ui.Command7, Qt::LeftButton);
        }
        const int expected = rows;
        QCOMPARE(ui.nr->text(), QString::number(expected));
        const int shown = f.grid()->rowCount();
        // Only part of the query is read, so the write lands on a row still to come.
        QVERIFY(shown < expected);

        // The row just past those read gets a note.
        const int written = firstValue + shown * step;
        // For example, if the sorted grid showed 256 rows, written would be 200000 - 256 = 199744,
        // the value of row 256, the first not yet read.
        QProcess writer;
        writer.start(QStringLiteral("sqlite3"), {testsupport::sqliteFile(f.connectionString())});
        // BEGIN IMMEDIATE takes the write lock at once. Because the shell does not wait, a lock
        // held by the grid's read would come out as an error, and the checks below require stderr
        // to be empty and the exit code 0.
        writer.write(
            QStringLiteral("BEGIN IMMEDIATE; UPDATE Big SET note = 'written' WHERE i = %1; COMMIT;\n")
                .arg(written)
                .toUtf8());
        writer.closeWriteChannel();
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(QString::fromLocal8Bit(writer.readAllStandardError()), QString());
        QCOMPARE(writer.exitCode(), 0);

        // The first row shown keeps its value after the write.
        QCOMPARE(f.grid()->index(0, 0).data().toString(), QString::number(firstValue));
        // Reading 3000 rows past those shown passes the written row, capped at the query's count.
        const int wanted = std::min(expected, shown + 3000);
        while (f.grid()->rowCount() < wanted && f.grid()->canFetchMore({}))
            f.grid()->fetchMore({});
        QCOMPARE(f.grid()->rowCount(), wanted);
        for (int row = 0; row < wanted; ++row) {
            // Each row must hold the next value of the sequence, so a repeated or skipped row
            // fails this check.
            const int value = firstValue + row * step;
            QCOMPARE(f.grid()->index(row, 0).data().toString(), QString::number(value));
            // Only the written row carries the note, read after the commit.
            QCOMPARE(f.grid()->index(row, 2).data().toString(),
                     value == written ? QStringLiteral("written") : QString());
        }
        QVERIFY(f.messages.isEmpty());
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP VIEW BigView")));
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Big")));
    }

    // Rows read as the grid scrolls widen the columns that need it: the last rows'
    // values are drawn whole, however narrow the first ones were.
    void columnsWidenAsRowsArrive()
    {
        // Rows 1 to 500 hold a single letter and the rest a long text, so widths measured on the
        // first rows read are too narrow for the later ones.
        QVERIFY(f.exec(QStringLiteral(
            "CREATE TABLE Wide AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
            "1200) "
            "SELECT i, CASE WHEN i <= 500 THEN 'a' ELSE 'a value far wider than the first rows' END AS label "
            "FROM n")));
        f.ui->t->addItem(QStringLiteral("Wide"));
        f.open(QStringLiteral("Wide"));
        QTableView* grid = f.ui->ss2;
        const int narrow = grid->columnWidth(1);
        while (f.grid()->canFetchMore({}))
            f.grid()->fetchMore({});
        QCOMPARE(f.grid()->rowCount(), 1200);
        for (int column : {0, 1}) {
            // sizeHintForIndex on row 1199 gives the width the last value needs in each column.
            const int needed = grid->sizeHintForIndex(f.grid()->index(1199, column)).width();
            QVERIFY2(grid->columnWidth(column) >= needed, qPrintable(QStringLiteral("column %1: %2 < %3")
                                                                         .arg(column)
                                                                         .arg(grid->columnWidth(column))
                                                                         .arg(needed)));
        }
        // Column 1 must have grown past its first width, so it widened as rows arrived.
        QVERIFY(grid->columnWidth(1) > narrow);
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Wide")));
    }

    // With no table chosen, the queries do nothing: no driver error, the grid as it was.
    void noTableChosen()
    {
        auto& p = *f.page;
        const auto& ui = *f.ui;
        f.open(QStringLiteral("Customers"));
        QCOMPARE(f.grid()->rowCount(), 3);
        // Both the selection and the current row are cleared, so no table is picked in the list.
        ui.t->clearSelection();
        ui.t->setCurrentRow(-1);
        QSignalSpy failures(&p, &browser::DataBrowserPage::queryFailed);
        ui.c->setText(QStringLiteral("Name"));
        // Name is set, so the sort is not stopped by the missing column of sortWithoutAColumn;
        // open, sort, filter and range are each pressed.
        for (QPushButton* button : {ui.Command2, ui.c_srt[0], ui.Command7, ui.Command10})
            QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(failures.isEmpty());
        QCOMPARE(f.data2->recordSource(), QStringLiteral("SELECT * from Customers"));
        QCOMPARE(f.grid()->rowCount(), 3);
        QCOMPARE(ui.nr->text(), QStringLiteral("3"));
    }

    // A Connect or Close Connexion ends the data control's query: the grid keeps the rows
    // it has and reads no more until the next query.
    void connectionChangeKeepsTheRowsShown_data()
    {
        QTest::addColumn<bool>("close");
        QTest::newRow("new connection string") << false;
        QTest::newRow("connection closed") << true;
    }
    void connectionChangeKeepsTheRowsShown()
    {
        QFETCH(bool, close);
        // With 1200 rows, the first read leaves some unread.
        QVERIFY(f.createNumbers(QStringLiteral("Big"), 1200));
        f.ui->t->addItem(QStringLiteral("Big"));
        f.open(QStringLiteral("Big"));
        const int shown = f.grid()->rowCount();
        QVERIFY(shown > 0 && shown < 1200);
        // Setting the same connection string again is checked just as closing is.
        if (close)
            f.data2->closeConnection();
        else
            f.data2->setConnectionString(f.connectionString());
        // canFetchMore is already false before any scroll, so the change itself ended the reading.
        QVERIFY(!f.grid()->canFetchMore({}));
        f.ui->ss2->scrollToBottom();
        QCOMPARE(f.grid()->rowCount(), shown);
        // The last row kept still holds its own value, shown, since i counts from 1.
        QCOMPARE(f.grid()->index(shown - 1, 0).data().toString(), QString::number(shown));
        // nr keeps the whole query's count, though the grid ends earlier.
        QCOMPARE(f.ui->nr->text(), QStringLiteral("1200"));
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Big")));
    }

    // Ctrl+End and the scroll bar dragged to its end show the query's last row, with the
    // sort, filter or range in force; the rows between read at their place, Ctrl+Home back
    // at the first.
    void queryEndInReach_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<BrowserFixture::Move>("move");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("last");
        // first, last and middle are the values in rows 0, rows - 1 and rows / 2.
        QTest::addColumn<QString>("middle");
        using Move = BrowserFixture::Move;
        // Each row name starts with the way the end is reached, so every query is tried both ways.
        for (const auto& [how, name] :
             {std::pair{Move::CtrlEnd, "Ctrl+End"}, std::pair{Move::ScrollBarToEnd, "scroll bar"}}) {
            const QString by = QLatin1String(name);
            // Opened, i runs from 1 to 3000, and row 1500 holds 1501.
            QTest::newRow(qPrintable(by + ", open")) << "open" << how << 3000 << "1"
                                                     << "3000"
                                                     << "1501";
            // Sorted descending, row 1500 holds 3000 - 1500 = 1500.
            QTest::newRow(qPrintable(by + ", sorted")) << "sort" << how << 3000 << "3000"
                                                       << "1"
                                                       << "1500";
            // The filter row yields 1111 rows, the first 2 and the last 2999, and row 1111 / 2 =
            // 555 holds 2444.
            QTest::newRow(qPrintable(by + ", filtered")) << "filter" << how << 1111 << "2"
                                                         << "2999"
                                                         << "2444";
            // From 100 to 2600 with both ends in gives 2600 - 100 + 1 = 2501 rows, and row 1250
            // holds 100 + 1250 = 1350.
            QTest::newRow(qPrintable(by + ", range")) << "range" << how << 2501 << "100"
                                                      << "2600"
                                                      << "1350";
        }
    }
    void queryEndInReach()
    {
        QFETCH(QString, query);
        QFETCH(BrowserFixture::Move, move);
        QFETCH(int, rows);
        QFETCH(QString, first);
        QFETCH(QString, last);
        QFETCH(QString, middle);
        QVERIFY(f.openNumbers(QStringLiteral("Big"), 3000));
        const auto& ui = *f.ui;
        // Every box is set before the one click, so the rows differ only in the button pressed.
        ui.c->setText(QStringLiteral("i"));
        ui.tp->setText(QStringLiteral("3"));
        ui.v->setText(QStringLiteral("2"));
        ui.sfr->setText(QStringLiteral("100"));
        ui.sto->setText(QStringLiteral("2600"));
        if (query == QLatin1String("sort"))
            QTest::mouseClick(ui.c_srt[1], Qt::LeftButton);
        else if (query == QLatin1String("filter"))
            QTest::mouseClick(ui.Command7, Qt::LeftButton);
        else if (query == QLatin1String("range"))
            QTest::mouseClick(ui.Command10, Qt::LeftButton);
        QCOMPARE(ui.nr->text(), QString::number(rows));
        // Only part is read before the move, so reaching the end must pass over the rows between.
        QVERIFY(f.grid()->rowCount() < rows);

        f.move(move);
        QVERIFY(f.rowOnScreen(rows - 1, last));
        // After the move, rowCount equals the query's count.
        QCOMPARE(f.grid()->rowCount(), rows);
        // A row in the middle, never read from the start, is read where it lies.
        const int row = rows / 2;
        // PositionAtCenter puts the row in mid-viewport, far from both ends read.
        ui.ss2->scrollTo(f.grid()->index(row, 0), QAbstractItemView::PositionAtCenter);
        QVERIFY(f.rowOnScreen(row, middle));
        f.move(BrowserFixture::Move::CtrlHome);
        QVERIFY(f.rowOnScreen(0, first));
        QVERIFY(f.messages.isEmpty());
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Big")));
    }

    // A read of rows at their place that lasts over a second is named while it lasts, the
    // window handling events meanwhile, and the name goes once the rows show.
    void slowReadIsNamed()
    {
        QVERIFY(f.openNumbers(QStringLiteral("Big"), 3000));
        auto* model = qobject_cast<browser::RecordsetModel*>(f.grid());
        QVERIFY(model);
        // This reader replaces the real one: it waits past kSlowReadMs, then gives row n the value
        // n + 1, as Big holds.
        model->setWindowReader([](qint64 first, int count, QList<QStringList>* rows) {
            // qWait keeps events running during the wait, so the page can emit its waiting text
            // meanwhile.
            QTest::qWait(browser::RecordsetModel::kSlowReadMs + 500);
            for (qint64 row = first; row < first + count; ++row)
                rows->append(QStringList{QString::number(row + 1)});
            return platform::ado::Status{};
        });
        QSignalSpy waiting(f.page.get(), &browser::DataBrowserPage::waitingText);
        f.move(BrowserFixture::Move::CtrlEnd);
        // A non-empty waitingText must come while the slow read runs.
        QTRY_VERIFY_WITH_TIMEOUT(!waiting.isEmpty(), 5000);
        QVERIFY(!waiting.first().first().toString().isEmpty());
        QVERIFY(f.rowOnScreen(2999, QStringLiteral("3000")));
        // The last waitingText, emitted once the rows show, is empty.
        QTRY_VERIFY(waiting.last().first().toString().isEmpty());
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Big")));
    }

    // A wheel turn at the end of the rows read reads on chunk by chunk: it is no drag of the
    // slider to the query's end.
    void wheelReadsOn()
    {
        QVERIFY(f.openNumbers(QStringLiteral("Big"), 3000));
        QTableView* view = f.ui->ss2;
        QCoreApplication::processEvents();
        const QPoint centre = view->viewport()->rect().center();
        // Each turn is one notch downward, and the turns stop once the scroll bar passes 600 or
        // after 200 turns.
        for (int turn = 0; turn < 200 && view->verticalScrollBar()->value() < 600; ++turn) {
            QWheelEvent wheel(centre, view->viewport()->mapToGlobal(centre), {}, {0, -120}, Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(view->viewport(), &wheel);
            QCoreApplication::processEvents();
        }
        // The count is not reached, so reading went on chunk by chunk.
        QVERIFY(f.grid()->rowCount() < 3000);
        // The top row stays below 1000, so no turn jumped to the end of the query.
        QVERIFY2(view->rowAt(0) < 1000, qPrintable(QString::number(view->rowAt(0))));
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Big")));
    }

    // Once the data control has dropped the query (a Connect, Close or another query), the
    // grid reads no row of it at its place: the rows would be another query's.
    void noRowReadAfterTheQueryIsDropped()
    {
        QVERIFY(f.openNumbers(QStringLiteral("Big"), 3000));
        f.move(BrowserFixture::Move::CtrlEnd);
        QVERIFY(f.rowOnScreen(2999, QStringLiteral("3000")));
        // Setting the same string again drops the query, as connectionChangeKeepsTheRowsShown
        // shows.
        f.data2->setConnectionString(f.data2->connectionString());
        // Every i is multiplied by 1000, so a row read after this would show a number, where the
        // check expects an empty cell.
        QVERIFY(f.exec(QStringLiteral("UPDATE Big SET i = i * 1000")));
        f.ui->ss2->scrollTo(f.grid()->index(1500, 0), QAbstractItemView::PositionAtCenter);
        // Half a second leaves time for any read the scroll might start.
        QTest::qWait(500);
        QCOMPARE(f.grid()->index(1500, 0).data().toString(), QString());
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Big")));
    }

    // Rows deleted once the grid spans the count end it where reading on from the rows read
    // finds the query's end, and Records Count follows.
    void rowsGoneReadingOn()
    {
        QVERIFY(f.openNumbers(QStringLiteral("Big"), 3000));
        f.move(BrowserFixture::Move::CtrlEnd);
        QVERIFY(f.rowOnScreen(2999, QStringLiteral("3000")));
        // The rows are deleted after Ctrl+End has made the grid span all 3000.
        QVERIFY(f.exec(QStringLiteral("DELETE FROM Big WHERE i > 1200")));
        f.ui->ss2->scrollTo(f.grid()->index(700, 0), QAbstractItemView::PositionAtCenter);
        // Row 700 was not read by the Ctrl+End; it still exists and reads as 701.
        QVERIFY(f.rowOnScreen(700, QStringLiteral("701")));
        f.ui->ss2->scrollTo(f.grid()->index(1100, 0), QAbstractItemView::PositionAtCenter);
        // Scrolling near row 1100 reads on toward the end, which the query now finds at 1200, and
        // the grid shrinks to it.
        QTRY_COMPARE_WITH_TIMEOUT(f.grid()->rowCount(), 1200, 10000);
        QCOMPARE(f.grid()->index(1199, 0).data().toString(), QStringLiteral("1200"));
        QCOMPARE(f.ui->nr->text(), QStringLiteral("1200"));
        QVERIFY(f.messages.isEmpty());
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Big")));
    }

    void rowsGoneAfterTheCount()
    {
        // Big may be left by an earlier test, so it is dropped first.
        QVERIFY(f.exec(QStringLiteral("DROP TABLE IF EXISTS Big")));
        QVERIFY(f.createNumbers(QStringLiteral("Big"), 20000));
        // Sorted ascending by i, 20000 rows are counted, then every i above 12000 is deleted.
        // Ctrl+End must then end at row 11999, holding 12000, in six statements or fewer.
        f.checkRowsGone(QStringLiteral("Big"), QStringLiteral("i"), 20000, 12000);
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Big")));
    }

    // A table and columns named with SQL words: every statement of the browser reads them.
    void wordNames()
    {
        // order, from and select are SQL keywords; the double quotes make them names.
        QVERIFY(f.exec(QStringLiteral("CREATE TABLE \"order\" (\"from\" INTEGER, \"select\" VARCHAR(10))")));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO \"order\" VALUES (1, 'a'), (2, 'b'), (3, 'c')")));
        f.checkWordNames(QStringLiteral("order"));
    }

private:
    // Built once with the test object, before initTestCase; its temporary database lives as long
    // as the test object does.
    BrowserFixture f;
};

// QTEST_MAIN makes the application the widgets need and runs each private slot in turn.
QTEST_MAIN(DataBrowserTest)
#include "test_data_browser.moc"
