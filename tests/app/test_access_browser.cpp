// The Data Browser on Access files through the real window: the Access box's Connect on a
// copy of a sample file, then open, sort, filter, range search, count and export. The rows
// shown are compared with what mdb-export reads from the same file: the driver's own SQL
// sorts nothing and compares text with regard to case, numbers with quoted values wrongly and
// dates and currency not at all, so every one of these rows is one the browser chose.

#include "app/window_fixture.h"
#include "browser/data_browser_page.h"
#include "browser/grid_export.h"
#include "browser/recordset_model.h"
#include "platform/ado/access_helper.h"
#include "support/page_controls.h"
#include "support/xlsx_sheet_reader.h"

#include <QCollator>
#include <QComboBox>
#include <QDate>
#include <QElapsedTimer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <sys/resource.h>

namespace
{

// The rows of a table as mdb-export writes them (dates as the driver writes them, binary
// values in hexadecimal), quotes taken off. Rows and values are split at characters no value
// holds: a memo may hold line breaks and commas.
QList<QStringList> exportedRows(const QString& file, const QString& table)
{
    QProcess tool;
    // Under the C locale mdb-export takes no name beyond ASCII.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    tool.setProcessEnvironment(environment);
    tool.start(QStringLiteral("mdb-export"), {"-T", "%Y-%m-%d %H:%M:%S", "-b", "hex", "-q", "\x01", "-d",
                                              "\x03", "-R", "\x02", file, table});
    if (!tool.waitForFinished(30000) || tool.exitCode() != 0)
        return {};
    QList<QStringList> rows;
    const QStringList lines =
        QString::fromUtf8(tool.readAllStandardOutput()).split('\x02', Qt::SkipEmptyParts);
    for (const QString& line : lines.mid(1)) {
        QStringList row;
        for (const QString& cell : line.split('\x03'))
            row.append(QString(cell).remove(QChar(1)));
        rows.append(row);
    }
    return rows;
}

// How two values of a column of the grid's type code compare: numbers as numbers, dates
// (as the grid writes them) and text as texts, text without regard to case.
int compareValues(int type, const QString& a, const QString& b)
{
    if (platform::ado::isNumericType(type) || type == platform::ado::adBoolean) {
        const double x = a.toDouble(), y = b.toDouble();
        return a.isEmpty() != b.isEmpty() ? (a.isEmpty() ? -1 : 1) : x < y ? -1 : x > y ? 1 : 0;
    }
    if (type == platform::ado::adDate || type == platform::ado::adDBTimeStamp ||
        type == platform::ado::adDBDate)
        return a.compare(b);
    // Accented letters sort with their base letters, as Jet sorts them.
    QCollator text{QLocale::c()};
    text.setCaseSensitivity(Qt::CaseInsensitive);
    return text.compare(a, b);
}

long peakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

} // namespace

class AccessBrowserTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable("mdb-export").isEmpty())
            QFAIL("mdb-export (Debian package mdbtools) is needed to read the sample files");
    }

    void init()
    {
        QVERIFY(dir.isValid());
        fixture.emplace();
        fixture->start();
        ui.emplace(&fixture->window());
    }
    void cleanup()
    {
        ui.reset();
        fixture.reset();
    }

    // Each action shows the rows of the file's table at the given positions (as mdb-export
    // lists them), in that order, and counts them.
    void rows_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("action"); // open, asc, desc, begins, ends, contains, equal, range
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("values"); // the filter value, or From and To
        QTest::addColumn<QList<int>>("expected");
        const QString jet4 = "indexTestV2003.mdb", jet3 = "testV1997.mdb", ace = "testV2007.accdb";
        QTest::newRow("open") << jet4 << "Table1"
                              << "open"
                              << "" << QStringList{} << QList<int>{0, 1, 2, 3};
        QTest::newRow("open, ACE") << ace << "Table1"
                                   << "open"
                                   << "" << QStringList{} << QList<int>{0, 1};
        QTest::newRow("sort numbers, equal values keep their order")
            << jet4 << "Table1"
            << "desc"
            << "otherfk2" << QStringList{} << QList<int>{3, 1, 2, 0};
        QTest::newRow("sort text") << jet4 << "Table1"
                                   << "asc"
                                   << "data" << QStringList{} << QList<int>{0, 1, 2, 3};
        QTest::newRow("sort text, descending") << jet4 << "Table1"
                                               << "desc"
                                               << "data" << QStringList{} << QList<int>{3, 2, 1, 0};
        QTest::newRow("sort dates") << jet3 << "Table1"
                                    << "asc"
                                    << "G" << QStringList{} << QList<int>{1, 0};
        QTest::newRow("sort currency, descending") << ace << "Table1"
                                                   << "desc"
                                                   << "H" << QStringList{} << QList<int>{1, 0};
        QTest::newRow("begins with") << jet4 << "Table1"
                                     << "begins"
                                     << "data" << QStringList{"baz1"} << QList<int>{1, 2, 3};
        QTest::newRow("ends with") << jet4 << "Table1"
                                   << "ends"
                                   << "data" << QStringList{"-2"} << QList<int>{2};
        QTest::newRow("contains, case ignored") << ace << "Table1"
                                                << "contains"
                                                << "B" << QStringList{"JK"} << QList<int>{1};
        QTest::newRow("equal text, case ignored") << ace << "Table1"
                                                  << "equal"
                                                  << "A" << QStringList{"A"} << QList<int>{0};
        QTest::newRow("equal number") << jet3 << "Table1"
                                      << "equal"
                                      << "C" << QStringList{"2"} << QList<int>{1};
        QTest::newRow("equal number, none") << jet4 << "Table1"
                                            << "equal"
                                            << "otherfk1" << QStringList{"5"} << QList<int>{};
        QTest::newRow("range of numbers") << jet4 << "Table1"
                                          << "range"
                                          << "otherfk2" << QStringList{"11", "12"} << QList<int>{1, 2};
        QTest::newRow("range of currency") << ace << "Table1"
                                           << "range"
                                           << "H" << QStringList{"1", "5"} << QList<int>{1};
        QTest::newRow("range of dates, both days in")
            << jet3 << "Table1"
            << "range"
            << "G" << QStringList{"1981-12-12", "1982-01-31"} << QList<int>{0};
        QTest::newRow("range of dates, lower bound only")
            << ace << "Table1"
            << "range"
            << "G" << QStringList{"1974-09-21", ""} << QList<int>{0, 1};
        const QString word = "delTestV1997.mdb";
        QTest::newRow("table named with an SQL word") << word << "Table"
                                                      << "open"
                                                      << "" << QStringList{} << QList<int>{0, 1};
        QTest::newRow("table named with an SQL word, sorted") << word << "Table"
                                                              << "asc"
                                                              << "a" << QStringList{} << QList<int>{1, 0};
        QTest::newRow("table named with an SQL word, filtered") << word << "Table"
                                                                << "equal"
                                                                << "b" << QStringList{"y"} << QList<int>{0};
        // Long values: pictures (OLE Object) in the row, on one page and chained over pages,
        // and memos of many lines, beside the columns that are sorted and searched.
        const QString shapes = "shapesV2000.mdb", project = "test2V2000.mdb";
        QTest::newRow("pictures, open") << shapes << "Staff"
                                        << "open"
                                        << "" << QStringList{} << QList<int>{0, 1, 2, 3, 4, 5, 6};
        QTest::newRow("pictures, sorted") << shapes << "Staff"
                                          << "desc"
                                          << "Name" << QStringList{} << QList<int>{6, 5, 4, 3, 2, 1, 0};
        QTest::newRow("pictures, filtered") << shapes << "Staff"
                                            << "begins"
                                            << "Name" << QStringList{"e"} << QList<int>{4};
        QTest::newRow("pictures, range") << shapes << "Staff"
                                         << "range"
                                         << "StaffID" << QStringList{"103", "106"} << QList<int>{2, 3, 4, 5};
        QTest::newRow("memos, sorted") << shapes << "Orders"
                                       << "asc"
                                       << "Customer" << QStringList{} << QList<int>{2, 1, 3, 0, 4};
        QTest::newRow("memos, filtered on one") << shapes << "Orders"
                                                << "contains"
                                                << "Notes" << QStringList{"Line 100"} << QList<int>{2};
        QTest::newRow("74 columns with an OLE Object") << project << "MSP_PROJECTS"
                                                       << "open"
                                                       << "" << QStringList{} << QList<int>{0};
        QTest::newRow("74 columns, sorted") << project << "MSP_PROJECTS"
                                            << "asc"
                                            << "PROJ_NAME" << QStringList{} << QList<int>{0};
        QTest::newRow("74 columns, filtered") << project << "MSP_PROJECTS"
                                              << "equal"
                                              << "PROJ_NAME" << QStringList{"project1"} << QList<int>{0};
        QTest::newRow("74 columns, range") << project << "MSP_PROJECTS"
                                           << "range"
                                           << "PROJ_ID" << QStringList{"1", "1"} << QList<int>{0};
        // The definition stores a row count of 3 for its 4 rows.
        const QString stale = "calcFieldTestV2010.accdb";
        QTest::newRow("stale stored count, open") << stale << "Table1"
                                                  << "open"
                                                  << "" << QStringList{} << QList<int>{0, 1, 2, 3};
        QTest::newRow("stale stored count, sorted") << stale << "Table1"
                                                    << "desc"
                                                    << "ID" << QStringList{} << QList<int>{3, 2, 1, 0};
        QTest::newRow("stale stored count, range") << stale << "Table1"
                                                   << "range"
                                                   << "ID" << QStringList{"2", ""} << QList<int>{1, 2, 3};
        QTest::newRow("range of text") << jet4 << "Table1"
                                       << "range"
                                       << "data" << QStringList{"baz1", "baz12"} << QList<int>{1, 2};
    }
    void rows()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QString, action);
        QFETCH(QString, column);
        QFETCH(QStringList, values);
        QFETCH(QList<int>, expected);
        const QString path = connectTo(file);
        QVERIFY(!path.isEmpty());
        openTable(table);
        QList<QStringList> all = asShown(exportedRows(path, table));
        QVERIFY(!all.isEmpty());
        if (file == "calcFieldTestV2010.accdb")
            takeCalculatedValues(&all, gridRows());
        QCOMPARE(gridRows(), all);
        QCOMPARE(ui->nr->text(), QString::number(all.size()));

        if (action != "open")
            run(action, column, values);
        QCOMPARE(fixture->messages, QStringList{});
        QList<QStringList> shown;
        for (int i : expected)
            shown.append(all[i]);
        QCOMPARE(gridRows(), shown);
        QCOMPARE(ui->nr->text(), QString::number(shown.size()));
    }

    // A bound the column's type cannot read shows no rows as a result: the status bar says why.
    void refusals_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("reason");
        QTest::newRow("range of numbers") << "range"
                                          << "E" << QStringList{"abc", ""} << "\"abc\" is not a number";
        QTest::newRow("equal currency") << "equal"
                                        << "H" << QStringList{"ten"} << "\"ten\" is not a number";
        QTest::newRow("range of dates") << "range"
                                        << "G" << QStringList{"", "someday"} << "\"someday\" is not a date";
        // Read as numbers by the C library, yet no bound: nan would find every row.
        QTest::newRow("nan as From") << "range"
                                     << "E" << QStringList{"nan", ""} << "\"nan\" is not a number";
        QTest::newRow("nan as To") << "range"
                                   << "E" << QStringList{"", "NaN"} << "\"NaN\" is not a number";
        QTest::newRow("infinity") << "range"
                                  << "E" << QStringList{"-inf", "inf"} << "\"-inf\" is not a number";
        QTest::newRow("past a double") << "range"
                                       << "E" << QStringList{"1e309", ""} << "\"1e309\" is not a number";
    }
    void refusals()
    {
        QFETCH(QString, action);
        QFETCH(QString, column);
        QFETCH(QStringList, values);
        QFETCH(QString, reason);
        QVERIFY(!connectTo("testV2007.accdb").isEmpty());
        openTable("Table1");
        run(action, column, values);
        QCOMPARE(fixture->find<QStatusBar>("st1")->currentMessage(), reason);
        QCOMPARE(gridRows(), QList<QStringList>{});
        QCOMPARE(ui->nr->text(), QString());
    }

    // Dates before 1900 show as the file stores them (proleptic Gregorian), sort by their
    // moment and fall within range searches; the driver's own text of each is wrong.
    void oldDates_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("open") << "open" << QStringList{} << QStringList{"1", "2", "3", "4"};
        QTest::newRow("sort") << "asc" << QStringList{} << QStringList{"4", "3", "2", "1"};
        QTest::newRow("range across the calendar's change")
            << "range" << QStringList{"1492-01-10", "1582-10-14"} << QStringList{"2", "3"};
        QTest::newRow("range from long before")
            << "range" << QStringList{"1392-01-10", "2021-06-14"} << QStringList{"1", "2", "3", "4"};
        QTest::newRow("equal") << "equal" << QStringList{"1392-01-10"} << QStringList{"4"};
    }
    void oldDates()
    {
        QFETCH(QString, action);
        QFETCH(QStringList, values);
        QFETCH(QStringList, ids);
        QVERIFY(!connectTo("oldDatesV2007.accdb").isEmpty());
        openTable("Table1");
        const QMap<QString, QString> dates{{"1", "1582-10-15 00:00:00"},
                                           {"2", "1582-10-14 00:00:00"},
                                           {"3", "1492-01-10 00:00:00"},
                                           {"4", "1392-01-10 00:00:00"}};
        if (action != "open")
            run(action, "DateField", values);
        QCOMPARE(fixture->messages, QStringList{});
        QList<QStringList> expected;
        for (const QString& id : ids)
            expected.append({id, dates[id]});
        QCOMPARE(gridRows(), expected);
        QCOMPARE(ui->nr->text(), QString::number(ids.size()));
    }

    // A character beyond the Basic Multilingual Plane shows as the file stores it (the driver
    // gives "??" for it), and a filter finds it.
    void textBeyondTheBmp_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("rows");
        QTest::newRow("open") << "open" << QString() << 2;
        QTest::newRow("contains") << "contains" << QString::fromUtf8("\U0001F600") << 1;
        QTest::newRow("equal") << "equal" << QString::fromUtf8("HI\U0001F600LMNOP") << 1;
    }
    void textBeyondTheBmp()
    {
        QFETCH(QString, action);
        QFETCH(QString, value);
        QFETCH(int, rows);
        const QString smiling = QString::fromUtf8("hi\U0001F600lmnop");
        // The sample's "hijklmnop", stored as UTF-16, gets a smiling face for "jk".
        const QString path = connectTo("testV2007.accdb", [&](QByteArray& bytes) {
            const QByteArray from = QStringLiteral("hijklmnop").toUtf8(), to = smiling.toUtf8();
            const auto utf16 = [](const QByteArray& utf8) {
                const QString text = QString::fromUtf8(utf8);
                return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
            };
            const qsizetype at = bytes.indexOf(utf16(from));
            if (at >= 0)
                bytes.replace(at, utf16(from).size(), utf16(to));
            return at >= 0;
        });
        QVERIFY(!path.isEmpty());
        openTable("Table1");
        if (action != "open")
            run(action, "B", {value});
        QCOMPARE(fixture->messages, QStringList{});
        QStringList shown;
        for (const QStringList& row : gridRows())
            shown.append(row.value(1));
        QCOMPARE(shown.size(), rows);
        QCOMPARE(shown.last(), smiling);
    }

    // Every table and column of the files named beyond ASCII opens, sorts, filters,
    // range-searches, counts and exports, whatever the user's locale (this test runs under
    // LC_ALL=C too): the rows are those mdb-export reads.
    void everyName_data()
    {
        QTest::addColumn<QString>("file");
        QTest::newRow("Jet 4") << "namesV2000.mdb";
        QTest::newRow("ACE") << "namesV2007.accdb";
    }
    void everyName()
    {
        QFETCH(QString, file);
        const QString path = connectTo(file);
        QVERIFY(!path.isEmpty());
        testsupport::page<browser::DataBrowserPage>(&fixture->window())->setExportFolder(dir.path());
        QStringList opened;
        testsupport::page<browser::DataBrowserPage>(&fixture->window())
            ->setSpreadsheetOpener([&opened](const QString& workbook) {
                opened.append(workbook);
                return true;
            });
        const QStringList tables = ui->t->items();
        QCOMPARE(tables.size(), 3);
        for (const char* name : {"Café", "Umsätze", "Orders"})
            QVERIFY(tables.contains(QString::fromUtf8(name)));
        for (const QString& table : tables) {
            const QList<QStringList> all = exportedRows(path, table);
            QVERIFY2(!all.isEmpty(), qPrintable(table));
            openTable(table);
            QCOMPARE(gridRows(), all);
            QCOMPARE(ui->nr->text(), QString::number(all.size()));
            QAbstractItemModel* grid = ui->ss2->model();
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QString name = grid->headerData(column, Qt::Horizontal).toString();
                const QString context = table + "." + name;
                run("asc", name, {});
                const int type = ui->tp->text().toInt();
                const QList<QStringList> sorted = gridRows();
                QCOMPARE(sorted.size(), all.size());
                for (qsizetype i = 1; i < sorted.size(); ++i)
                    QVERIFY2(compareValues(type, sorted[i - 1][column], sorted[i][column]) <= 0,
                             qPrintable(context));
                QCOMPARE(ui->nr->text(), QString::number(all.size()));

                const QString value = all.first()[column];
                qsizetype equal = 0;
                for (const QStringList& row : all)
                    equal += row[column] == value ? 1 : 0;
                run("equal", name, {value});
                QCOMPARE(fixture->messages, QStringList{});
                QVERIFY2(gridRows().size() == equal, qPrintable(context));
                QCOMPARE(ui->nr->text(), QString::number(equal));

                // A date is searched by its day: the bounds are that midnight and the next.
                const bool moment = type == platform::ado::adDate || type == platform::ado::adDBTimeStamp;
                const QString from = moment ? value.left(10) : value;
                const QString to =
                    moment ? QDate::fromString(from, Qt::ISODate).addDays(1).toString(Qt::ISODate) : value;
                qsizetype inRange = 0;
                for (const QStringList& row : all)
                    inRange += compareValues(type, row[column], moment ? from : value) >= 0 &&
                                       compareValues(type, row[column], moment ? to : value) <= 0
                                   ? 1
                                   : 0;
                run("range", name, {from, to});
                QVERIFY2(gridRows().size() == inRange,
                         qPrintable(context + " " + fixture->find<QStatusBar>("st1")->currentMessage()));
            }
            run("open", QString(), {});
            QTest::mouseClick(ui->Command4, Qt::LeftButton);
            QCOMPARE(opened.size(), tables.indexOf(table) + 1);
            if (!testsupport::unzipAvailable())
                continue;
            const QMap<QString, QString> cells = testsupport::xlsxCells(opened.last());
            QCOMPARE(cells.value("A1"), grid->headerData(0, Qt::Horizontal).toString());
            QVERIFY(cells.contains(QStringLiteral("A%1").arg(all.size() + 1)));
            QVERIFY(!cells.contains(QStringLiteral("A%1").arg(all.size() + 2)));
        }
        QCOMPARE(fixture->messages, QStringList{});
    }

    // A file changed under an open table (replaced in place or by a rename with a damaged
    // copy, or its stored row count made smaller) is read again by the reader, never here:
    // the status bar names the file and why, in time and within the program's memory; a
    // smaller stored count is no damage, and the table reads whole.
    void changedUnderOpenTable_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("how"); // in place, renamed, another file (renamed over it)
        QTest::addColumn<int>("length");  // the damaged copy's, or 0: the stored count lowered
        QTest::addColumn<QString>("reason");
        QTest::newRow("cut short, in place") << "testV1997.mdb"
                                             << "Table1"
                                             << "in place" << 98304 << "changed since it was opened";
        QTest::newRow("cut short, renamed over it") << "testV1997.mdb"
                                                    << "Table1"
                                                    << "renamed" << 98304 << "changed since it was opened";
        QTest::newRow("another file renamed over it") << "testV1997.mdb"
                                                      << "Table1"
                                                      << "another file" << 0 << "changed since it was opened";
        // A stale stored count is no damage: the table reads whole.
        QTest::newRow("fewer rows stored")
            << "namesV2000.mdb" << QString::fromUtf8("Umsätze") << "in place" << 0 << QString();
    }
    void changedUnderOpenTable()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QString, how);
        QFETCH(int, length);
        QFETCH(QString, reason);
        const QString path = connectTo(file);
        QVERIFY(!path.isEmpty());
        openTable(table);
        QVERIFY(!gridRows().isEmpty());
        QFile sound(path);
        QVERIFY(sound.open(QIODevice::ReadOnly));
        QByteArray bytes = sound.readAll();
        sound.close();
        if (how == "another file") {
            QFile other(QStringLiteral(QUILLMERE_FIXTURES_DIR "/access/namesV2000.mdb"));
            QVERIFY(other.open(QIODevice::ReadOnly));
            bytes = other.readAll();
        } else if (length > 0) {
            bytes.truncate(length);
        } else {
            // The definition page of the table of 25 rows says 20 (byte 16 in Jet 4).
            for (qsizetype page = 0; page + 4096 <= bytes.size(); page += 4096) {
                if (bytes[page] == 2 && bytes[page + 1] == 1 &&
                    qFromLittleEndian<quint32>(bytes.constData() + page + 16) == 25)
                    qToLittleEndian(quint32(20), bytes.data() + page + 16);
            }
        }
        const QString written = how == "in place" ? path : path + ".new";
        QFile damaged(written);
        QVERIFY(damaged.open(QIODevice::ReadWrite | QIODevice::Truncate));
        QCOMPARE(damaged.write(bytes), bytes.size());
        damaged.close();
        if (written != path)
            QVERIFY(std::rename(QFile::encodeName(written).constData(),
                                QFile::encodeName(path).constData()) == 0);

        QElapsedTimer clock;
        clock.start();
        openTable(table);
        const QString message = fixture->find<QStatusBar>("st1")->currentMessage();
        QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(peakMegabytes() < 600);
        if (reason.isEmpty()) {
            QCOMPARE(message, QString());
            QCOMPARE(gridRows(), exportedRows(path, table));
            QCOMPARE(ui->nr->text(), QString("25"));
            return;
        }
        QVERIFY2(message.contains(path) && message.contains(reason), qPrintable(message));
        QCOMPARE(gridRows(), QList<QStringList>{});
    }

    // A data page of the table zeroed: the library passes over it with a warning, the
    // reader names it as damage, by file and page, and no count is shown; a sort too.
    void zeroedDataPage_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("open") << "open";
        QTest::newRow("sort") << "desc";
    }
    void zeroedDataPage()
    {
        QFETCH(QString, action);
        const QString table = QString::fromUtf8("Umsätze");
        qsizetype zeroed = -1;
        const QString path = connectTo("namesV2000.mdb", [&](QByteArray& bytes) {
            // The table of 25 rows: its definition page stores the count at byte 16, and
            // each of its data pages names that page at byte 4.
            qsizetype definition = -1;
            for (qsizetype page = 0; page + 4096 <= bytes.size(); page += 4096) {
                if (bytes[page] == 2 && bytes[page + 1] == 1 &&
                    qFromLittleEndian<quint32>(bytes.constData() + page + 16) == 25)
                    definition = page / 4096;
            }
            for (qsizetype page = 0; definition > 0 && page + 4096 <= bytes.size(); page += 4096) {
                if (bytes[page] == 1 &&
                    qFromLittleEndian<quint32>(bytes.constData() + page + 4) == definition) {
                    std::fill(bytes.begin() + page, bytes.begin() + page + 4096, '\0');
                    zeroed = page / 4096;
                }
            }
            return zeroed > 0;
        });
        QVERIFY(!path.isEmpty());
        openTable(table);
        if (action != "open")
            run(action, "BestellNr", {});
        const QString message = fixture->find<QStatusBar>("st1")->currentMessage();
        QVERIFY2(
            message.contains(QStringLiteral("page %1 of %2").arg(zeroed).arg(path), Qt::CaseInsensitive) &&
                message.contains("damaged"),
            qPrintable(message));
        QCOMPARE(ui->nr->text(), QString());
    }

    // A file that cannot be read at an Open Table (emptied, or its first pages damaged) is
    // read again at the next, as it is then: the sound file put back shows its rows.
    void catalogueFailureDoesNotStick_data()
    {
        QTest::addColumn<int>("kept"); // bytes of the file left, the rest zeroed
        QTest::newRow("emptied") << 0;
        QTest::newRow("first pages damaged") << -1;
    }
    void catalogueFailureDoesNotStick()
    {
        QFETCH(int, kept);
        const QString table = QString::fromUtf8("Umsätze");
        const QString path = connectTo("namesV2000.mdb");
        QVERIFY(!path.isEmpty());
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray sound = file.readAll();
        file.close();
        const auto rewrite = [&](const QByteArray& bytes) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
        };
        QByteArray damaged = kept == 0 ? QByteArray() : sound;
        if (kept < 0)
            std::fill(damaged.begin(), damaged.begin() + 3 * 4096, '\xff');
        QVERIFY(rewrite(damaged));
        openTable(table);
        const QString message = fixture->find<QStatusBar>("st1")->currentMessage();
        QVERIFY2(message.contains(path), qPrintable(message));
        QCOMPARE(gridRows(), QList<QStringList>{});

        QVERIFY(rewrite(sound));
        for (int again = 0; again < 2; ++again) {
            openTable(table);
            QCOMPARE(fixture->find<QStatusBar>("st1")->currentMessage(), QString());
            QCOMPARE(gridRows(), exportedRows(path, table));
            QCOMPARE(ui->nr->text(), QString("25"));
        }
    }

    // A column of a type the reader does not know: each of its cells shows the mark, the
    // export writes the same, and the status bar names the column and the reason once.
    void unknownTypeNamed()
    {
        if (!testsupport::unzipAvailable())
            QSKIP("no unzip to read the workbook back");
        const QString path = connectTo("namesV2000.mdb", [](QByteArray& bytes) {
            // Orders(ID, Note): the definition of 2 rows and 2 columns (Jet 4: the row count at
            // byte 16, the columns at 45, the real indexes at 51, the column entries of 25
            // bytes from byte 63 after 12 bytes a real index, each led by its type). Note, a
            // Text column (10), becomes of type 17, which no Access version writes.
            int changed = 0;
            for (qsizetype page = 0; page + 4096 <= bytes.size(); page += 4096) {
                const char* at = bytes.constData() + page;
                if (at[0] != 2 || at[1] != 1 || qFromLittleEndian<quint32>(at + 16) != 2 ||
                    qFromLittleEndian<quint16>(at + 45) != 2)
                    continue;
                const qsizetype columns = page + 63 + 12 * qFromLittleEndian<quint32>(at + 51);
                for (qsizetype entry = columns; entry < columns + 2 * 25; entry += 25) {
                    if (bytes[entry] == 10) {
                        bytes[entry] = 17;
                        ++changed;
                    }
                }
            }
            return changed == 1;
        });
        QVERIFY(!path.isEmpty());
        QStatusBar* bar = fixture->find<QStatusBar>("st1");
        QStringList shown;
        connect(bar, &QStatusBar::messageChanged, this, [&shown](const QString& text) {
            if (!text.isEmpty())
                shown.append(text);
        });
        openTable("Orders");
        const QList<QStringList> rows = gridRows();
        QCOMPARE(rows.size(), 2);
        for (const QStringList& row : rows)
            QCOMPARE(row.value(1), QString("(unreadable: type 17)"));
        const QString said =
            "The column Note cannot be read: its values are of the Access type 17, which this "
            "program does not read: each shows as (unreadable: type 17).";
        QCOMPARE(shown, QStringList{said});

        QStringList opened;
        auto* page = testsupport::page<browser::DataBrowserPage>(&fixture->window());
        page->setExportFolder(dir.path());
        page->setSpreadsheetOpener([&opened](const QString& workbook) {
            opened.append(workbook);
            return true;
        });
        QTest::mouseClick(ui->Command4, Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        const QMap<QString, QString> cells = testsupport::xlsxCells(opened.first());
        QCOMPARE(cells.value("B2"), QString("(unreadable: type 17)"));
        QCOMPARE(cells.value("B3"), QString("(unreadable: type 17)"));
        QCOMPARE(shown, QStringList{said});
    }

    // A read that lasts over a second (here a reader slow to start) is named in the status
    // bar while it lasts, for the open table's first rows as for its count, by the strip that
    // offers Cancel.
    void slowReadNamed()
    {
        QVERIFY(!connectTo("namesV2000.mdb").isEmpty());
        const QString standIn = dir.filePath("slow_reader.sh");
        QFile script(standIn);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nsleep 1.5\nexec '%1' \"$@\"\n")
                         .arg(platform::ado::accessReaderProgram())
                         .toUtf8());
        script.close();
        QVERIFY(script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("QUILLMERE_ACCESS_READER", QFile::encodeName(standIn));
        const auto restore = qScopeGuard([] { qunsetenv("QUILLMERE_ACCESS_READER"); });
        QStatusBar* bar = fixture->find<QStatusBar>("st1");
        QStringList shown;
        connect(bar, &QStatusBar::messageChanged, this,
                [&shown](const QString& text) { shown.append(text); });
        openTable(QString::fromUtf8("Umsätze"));
        QCOMPARE(gridRows().size(), 25);
        QCOMPARE(ui->nr->text(), QString("25"));
        QVERIFY2(shown.contains("Opening...") && shown.contains("Counting the rows..."),
                 qPrintable(shown.join('|')));
        QCOMPARE(bar->currentMessage(), QString());
    }

    // The export writes the grid's rows, in the grid's order.
    void exportSorted()
    {
        const QString path = connectTo("indexTestV2003.mdb");
        QVERIFY(!path.isEmpty());
        QStringList opened;
        testsupport::page<browser::DataBrowserPage>(&fixture->window())->setExportFolder(dir.path());
        testsupport::page<browser::DataBrowserPage>(&fixture->window())
            ->setSpreadsheetOpener([&opened](const QString& workbook) {
                opened.append(workbook);
                return true;
            });
        openTable("Table1");
        run("desc", "otherfk2", {});
        QTest::mouseClick(ui->Command4, Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        if (!testsupport::unzipAvailable())
            QSKIP("no unzip to read the workbook back");
        const QMap<QString, QString> cells = testsupport::xlsxCells(opened.first());
        const QList<QStringList> all = exportedRows(path, "Table1");
        QList<QStringList> written;
        for (int row = 2; row <= 5; ++row) {
            QStringList values;
            for (char column = 'A'; column <= 'E'; ++column)
                values.append(
                    cells.value(QStringLiteral("%1%2").arg(column).arg(row)).remove(QLatin1Char('#')));
            written.append(values);
        }
        QCOMPARE(written, (QList<QStringList>{all[3], all[1], all[2], all[0]}));
        QVERIFY(!cells.contains("A6"));
    }

    // Long values are exported whole, as the grid shows them: pictures as the literal of
    // their bytes, memos of many lines, in a sorted table (each row then read again).
    void longValuesExported_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("sortedBy");
        QTest::newRow("pictures") << "shapesV2000.mdb"
                                  << "Staff"
                                  << "Name";
        QTest::newRow("memos") << "shapesV2000.mdb"
                               << "Orders"
                               << "Customer";
        QTest::newRow("74 columns with an OLE Object") << "test2V2000.mdb"
                                                       << "MSP_PROJECTS"
                                                       << "PROJ_NAME";
        QTest::newRow("memos and binaries past 16 KB") << "longValuesV2000.mdb"
                                                       << "Notes"
                                                       << "Title";
    }
    void longValuesExported()
    {
        QFETCH(QString, file);
        QFETCH(QString, table);
        QFETCH(QString, sortedBy);
        if (!testsupport::unzipAvailable())
            QSKIP("no unzip to read the workbook back");
        QVERIFY(!connectTo(file).isEmpty());
        QStringList opened;
        auto* page = testsupport::page<browser::DataBrowserPage>(&fixture->window());
        page->setExportFolder(dir.path());
        page->setSpreadsheetOpener([&opened](const QString& workbook) {
            opened.append(workbook);
            return true;
        });
        openTable(table);
        run("asc", sortedBy, {});
        const QList<QStringList> shown = gridRows();
        QVERIFY(!shown.isEmpty());
        QTest::mouseClick(ui->Command4, Qt::LeftButton);
        QCOMPARE(opened.size(), 1);
        const QMap<QString, QString> cells = testsupport::xlsxCells(opened.first());
        const auto* grid = qobject_cast<const browser::RecordsetModel*>(ui->ss2->model());
        // A value longer than a cell holds is written as its first 32,767 characters; the
        // end message and the status bar count them and name the first.
        browser::ExportProblem cut;
        for (qsizetype row = 0; row < shown.size(); ++row) {
            for (qsizetype column = 0; column < shown[row].size(); ++column) {
                if (shown[row][column].size() > 32767 && cut.cutCells++ == 0)
                    cut.firstCut = {table, int(row + 2), int(column + 1),
                                    grid->headerData(int(column), Qt::Horizontal).toString()};
            }
        }
        const QString note = browser::cutCellsNote(cut);
        QCOMPARE(fixture->messages, note.isEmpty() ? QStringList{} : QStringList{note});
        QCOMPARE(fixture->find<QStatusBar>("st1")->currentMessage(), note);
        int compared = 0;
        for (qsizetype column = 0; column < grid->fields().size(); ++column) {
            const int type = grid->fields()[column].type;
            if (type != platform::ado::adLongVarBinary && type != platform::ado::adLongVarChar &&
                type != platform::ado::adLongVarWChar)
                continue;
            // The column's letters: A…Z, then AA…
            QString letters;
            for (qsizetype n = column + 1; n > 0; n = (n - 1) / 26)
                letters.prepend(QChar(char16_t(u'A' + (n - 1) % 26)));
            for (qsizetype row = 0; row < shown.size(); ++row) {
                // The workbook keeps a carriage return as _x000D_.
                const QString cell = cells.value(letters + QString::number(row + 2)).replace("_x000D_", "\r");
                QCOMPARE(cell, shown[row][column].left(32767));
                compared += shown[row][column].isEmpty() ? 0 : 1;
            }
        }
        QVERIFY(compared > 0);
    }

private:
    // Connects to a copy of the sample, changed by `change` first when given.
    QString connectTo(const QString& file, const std::function<bool(QByteArray&)>& change = {})
    {
        const QString copy = QDir(dir.path()).filePath(file);
        QFile::remove(copy);
        if (!QFile::copy(QStringLiteral(QUILLMERE_FIXTURES_DIR "/access/") + file, copy))
            return {};
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        if (change) {
            QFile f(copy);
            if (!f.open(QIODevice::ReadWrite))
                return {};
            QByteArray bytes = f.readAll();
            if (!change(bytes) || !f.seek(0) || f.write(bytes) != bytes.size())
                return {};
        }
        fixture->find<QComboBox>("adb")->setEditText(copy);
        fixture->find<QPushButton>("Command12")->click();
        return fixture->window().connection().connected() ? copy : QString();
    }

    void openTable(const QString& table)
    {
        const QList<QListWidgetItem*> items = ui->t->findItems(table, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        ui->t->setCurrentItem(items.first());
        ui->Command2->click();
    }

    // Runs a sort, filter or range search on `column`; the column's type is the grid's.
    void run(const QString& action, const QString& column, const QStringList& values)
    {
        QAbstractItemModel* grid = ui->ss2->model();
        for (int i = 0; i < grid->columnCount(); ++i) {
            if (grid->headerData(i, Qt::Horizontal).toString() == column)
                testsupport::page<browser::DataBrowserPage>(&fixture->window())->ss2_pick_column(i);
        }
        if (action != "open")
            QCOMPARE(ui->c->text(), column);
        const QStringList filters{"begins", "ends", "contains", "equal"};
        if (action == "open") {
            ui->Command2->click();
        } else if (action == "asc" || action == "desc") {
            ui->c_srt[action == "asc" ? 0 : 1]->click();
        } else if (filters.contains(action)) {
            ui->s1[std::size_t(filters.indexOf(action))]->setChecked(true);
            ui->v->setText(values.value(0));
            ui->Command7->click();
        } else {
            ui->sfr->setText(values.value(0));
            ui->sto->setText(values.value(1));
            ui->Command10->click();
        }
    }

    // The rows as the grid shows them: a binary value as a literal of its bytes, X'0A1B'.
    QList<QStringList> asShown(QList<QStringList> rows) const
    {
        const auto* grid = qobject_cast<const browser::RecordsetModel*>(ui->ss2->model());
        for (QStringList& row : rows) {
            for (qsizetype column = 0; grid && column < row.size() && column < grid->fields().size();
                 ++column) {
                if (grid->fields()[column].type == platform::ado::adLongVarBinary && !row[column].isEmpty())
                    row[column] = "X'" + row[column] + "'";
            }
        }
        return rows;
    }

    // mdb-export takes a calculated column's stored result for a value of the column's own
    // type (platform_access_values checks what the grid shows of them): in calcFieldTestV2010's
    // Table1 those columns are taken from `shown`, by the row's ID.
    static void takeCalculatedValues(QList<QStringList>* rows, const QList<QStringList>& shown)
    {
        for (QStringList& row : *rows) {
            for (const QStringList& other : shown) {
                if (other.value(0) != row.value(0))
                    continue;
                for (const int calculated : {3, 5, 7, 8, 9, 10, 11, 12, 14, 15, 16})
                    row[calculated] = other.value(calculated);
            }
        }
    }

    QList<QStringList> gridRows() const
    {
        QAbstractItemModel* grid = ui->ss2->model();
        while (grid->canFetchMore({}))
            grid->fetchMore({});
        QList<QStringList> rows;
        for (int row = 0; row < grid->rowCount(); ++row) {
            QStringList values;
            for (int column = 0; column < grid->columnCount(); ++column)
                values.append(grid->index(row, column).data().toString());
            rows.append(values);
        }
        return rows;
    }

    QTemporaryDir dir;
    std::optional<WindowFixture> fixture;
    std::optional<testsupport::BrowserPageControls> ui;
};

QTEST_MAIN(AccessBrowserTest)
#include "test_access_browser.moc"
