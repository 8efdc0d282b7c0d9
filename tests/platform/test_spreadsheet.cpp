/*
 * Checks SpreadsheetWorkbook: which sheet names it takes, one addSheet per workbook with nextSheet
 * for more, the bounds of a cell, and a save that writes the file once. Every test builds its
 * workbook at a path in the shared temporary folder, adds a sheet, and writes cells, and nothing
 * reaches disk before save(). What was saved is read back through the support reader and compared
 * as a map from cell reference to value, with number cells prefixed by "#". That check needs unzip
 * and is skipped where unzip is absent.
 */
#include "platform/spreadsheet.h"
#include "support/xlsx_sheet_reader.h"

#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

using platform::SpreadsheetWorkbook;

class SpreadsheetTest : public QObject
{
    Q_OBJECT
private slots:
    void sheetNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("taken");
        QTest::newRow("table") << "Customers" << true;
        QTest::newRow("blank inside") << "order lines 2024" << true;
        QTest::newRow("31 characters") << QString(31, QLatin1Char('x')) << true;
        QTest::newRow("32 characters") << QString(32, QLatin1Char('x')) << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("bracket") << "a[b]" << false;
        QTest::newRow("colon") << "dbo:t" << false;
        QTest::newRow("star") << "t*" << false;
        QTest::newRow("question mark") << "t?" << false;
        QTest::newRow("leading apostrophe") << "'t" << false;
        QTest::newRow("trailing apostrophe") << "t'" << false;
        QTest::newRow("apostrophe inside") << "o't" << true;
        QTest::newRow("reserved") << "history" << false;
    }
    void sheetNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, taken);
        // Every row uses the same file name, but none of them saves, so no row leaves a file
        // behind.
        SpreadsheetWorkbook book(dir.filePath(QStringLiteral("names.xlsx")));
        QVERIFY(book.isValid());
        QCOMPARE(book.addSheet(name), taken);
        // The error string is empty exactly when the name was taken.
        QCOMPARE(book.errorString().isEmpty(), taken);
    }

    void oneSheetOnly()
    {
        SpreadsheetWorkbook book(dir.filePath(QStringLiteral("one.xlsx")));
        QVERIFY(book.addSheet(QStringLiteral("First")));
        // A workbook takes one addSheet; any later sheet comes through nextSheet.
        QVERIFY(!book.addSheet(QStringLiteral("Second")));
    }

    // Further sheets come after the first, under names of their own; the writes go to
    // the latest, from its first row again.
    void furtherSheets()
    {
        const QString path = dir.filePath(QStringLiteral("further.xlsx"));
        SpreadsheetWorkbook book(path);
        // nextSheet is refused until addSheet has made the first sheet.
        QVERIFY(!book.nextSheet(QStringLiteral("Early")));
        QVERIFY(book.addSheet(QStringLiteral("Rows")));
        QVERIFY(book.setText(1, 1, QStringLiteral("first")));
        QVERIFY(book.setText(3, 1, QStringLiteral("last of the first")));
        // "ROWS" differs from "Rows" only in case and is refused; "Rows:2" is refused for its
        // colon.
        QVERIFY(!book.nextSheet(QStringLiteral("ROWS")));
        QVERIFY(!book.nextSheet(QStringLiteral("Rows:2")));
        QVERIFY(book.nextSheet(QStringLiteral("Rows (2)")));
        QVERIFY(book.setText(1, 1, QStringLiteral("second")));
        QVERIFY2(book.save(), qPrintable(book.errorString()));
        if (!testsupport::unzipAvailable())
            QSKIP("no unzip to read the workbook back");
        QCOMPARE(testsupport::xlsxSheetNames(path), QStringList({"Rows", "Rows (2)"}));
        // Sheets are counted from 1, so sheet 1's third row keeps its text after the second sheet
        // is written.
        QCOMPARE(testsupport::xlsxCells(path, 1).value("A3"), QStringLiteral("last of the first"));
        QCOMPARE(testsupport::xlsxCells(path, 2), (QMap<QString, QString>{{"A1", "second"}}));
    }

    void cellsReachTheFile()
    {
        const QString path = dir.filePath(QStringLiteral("cells.xlsx"));
        SpreadsheetWorkbook book(path);
        // The name holds a non-ASCII letter and an apostrophe inside, and must come back
        // unchanged.
        QVERIFY(book.addSheet(QStringLiteral("Zoë's")));
        QVERIFY(book.setText(1, 1, QStringLiteral("Name")));
        QVERIFY(book.setText(1, 2, QStringLiteral("Price")));
        // Text with XML's special characters must round-trip as written.
        QVERIFY(book.setText(2, 1, QStringLiteral("Zoë <&> \"q\"")));
        QVERIFY(book.setNumber(2, 2, 1.5));
        // Outside the sheet, or too long for a cell.
        QVERIFY(!book.setText(0, 1, QStringLiteral("x")));
        // Rows and columns count from 1. Column 16385 and row 1048577 are each one past the
        // sheet's last, and 32768 characters are one past the longest cell text.
        QVERIFY(!book.setText(3, 0, QStringLiteral("x")));
        QVERIFY(!book.setNumber(3, 16385, 1));
        QVERIFY(!book.setNumber(1048577, 1, 1));
        QVERIFY(!book.setText(3, 1, QString(32768, QLatin1Char('x'))));
        QVERIFY(!book.errorString().isEmpty());
        QVERIFY(!QFileInfo::exists(path)); // nothing on disk before save()
        QVERIFY2(book.save(), qPrintable(book.errorString()));
        QVERIFY(QFileInfo(path).size() > 0);
        // Once saved, the workbook refuses a second save.
        QVERIFY(!book.save());

        if (!testsupport::unzipAvailable())
            QSKIP("no unzip to read the workbook back");
        QCOMPARE(testsupport::xlsxSheetNames(path), QStringList{QStringLiteral("Zoë's")});
        const QMap<QString, QString> expected{
            {"A1", "Name"}, {"B1", "Price"}, {"A2", QStringLiteral("Zoë <&> \"q\"")}, {"B2", "#1.5"}};
        QCOMPARE(testsupport::xlsxCells(path), expected);
    }

    // Dates, times and timestamps are serial numbers under a date/time format.
    void dateTimeCells()
    {
        using platform::DateTimeShown;
        const QString path = dir.filePath(QStringLiteral("dates.xlsx"));
        SpreadsheetWorkbook book(path);
        QVERIFY(book.addSheet(QStringLiteral("t")));
        // The worked serial: 2024-06-15 is day 45458, and 18:00 is 18/24 = 0.75 of a day, so the
        // timestamp becomes 45458.75.
        const QDateTime stamp(QDate(2024, 6, 15), QTime(18, 0));
        QVERIFY(book.setDateTime(1, 1, stamp, DateTimeShown::Date));
        // Shown as a time, only the fraction of the day is written: 0.75.
        QVERIFY(book.setDateTime(1, 2, stamp, DateTimeShown::Time));
        QVERIFY(book.setDateTime(1, 3, stamp, DateTimeShown::DateAndTime));
        // Before the sheet's first day: refused, so the caller can write the text.
        QVERIFY(!book.setDateTime(2, 1, QDateTime(QDate(1899, 12, 31), QTime(0, 0)), DateTimeShown::Date));
        // The date before the first day does not matter when only the time is shown: 06:00 is
        // written as 6/24 = 0.25.
        QVERIFY(book.setDateTime(2, 2, QDateTime(QDate(1066, 10, 14), QTime(6, 0)), DateTimeShown::Time));
        QVERIFY2(book.save(), qPrintable(book.errorString()));

        if (!testsupport::unzipAvailable())
            QSKIP("no unzip to read the workbook back");
        const QMap<QString, QString> cells{
            {"A1", "#45458"}, {"B1", "#0.75"}, {"C1", "#45458.75"}, {"B2", "#0.25"}};
        QCOMPARE(testsupport::xlsxCells(path), cells);
        // Each cell carries the number format of its DateTimeShown, and the time cell B2 shares
        // hh:mm:ss with B1.
        const QMap<QString, QString> formats{
            {"A1", "yyyy-mm-dd"}, {"B1", "hh:mm:ss"}, {"C1", "yyyy-mm-dd hh:mm:ss"}, {"B2", "hh:mm:ss"}};
        QCOMPARE(testsupport::xlsxCellFormats(path), formats);
    }

    void saveIntoMissingFolderFails()
    {
        // The missing subfolder is not created: save fails, names the path in its error, and
        // leaves no file.
        const QString path = dir.filePath(QStringLiteral("missing/book.xlsx"));
        SpreadsheetWorkbook book(path);
        QVERIFY(book.addSheet(QStringLiteral("t")));
        QVERIFY(book.setText(1, 1, QStringLiteral("x")));
        QVERIFY(!book.save());
        QVERIFY(book.errorString().contains(path));
        QVERIFY(!QFileInfo::exists(path));
    }

private:
    // One temporary folder holds every test's workbook and is removed along with the test object.
    QTemporaryDir dir;
};

QTEST_GUILESS_MAIN(SpreadsheetTest)
#include "test_spreadsheet.moc"
