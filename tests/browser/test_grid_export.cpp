#include "browser/grid_export.h"
#include "browser_fixture.h"
#include "platform/ado/row_cursor.h"
#include "platform/yielding_call.h"
#include "support/xlsx_sheet_reader.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <ctime>

class GridExportTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        if (!f.ready())
            QFAIL("fixture not built");
    }
    void init() { f.startPage(); }
    void cleanup() { f.stopPage(); }

    void exportsTheGridRows()
    {
        f.open(QStringLiteral("Customers"));
        QTest::mouseClick(f.ui->Command4, Qt::LeftButton);
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.opened.size(), 1);
        const QString path = f.opened.first();
        QCOMPARE(QFileInfo(path).absolutePath(), QFileInfo(f.exportFolder()).absoluteFilePath());
        QVERIFY(path.endsWith(QStringLiteral(".xlsx")));
        QVERIFY(QFileInfo(path).size() > 0);
        // The browser's recordset has been walked to its end.
        QVERIFY(f.data2->recordset().eof());
        if (!testsupport::unzipAvailable())
            QSKIP("no unzip to read the workbook back");

        QCOMPARE(testsupport::xlsxSheetNames(path), QStringList{"Customers"});
        // Numbers of numeric fields as numbers ("#"), dates as day numbers under a date
        // format, booleans as True/False, the rest as text, nulls as no cell.
        const QMap<QString, QString> expected{
            {"A1", "CustomerId"}, {"B1", "Name"},   {"C1", "Email"},
            {"D1", "Balance"},    {"E1", "Active"}, {"F1", "Born"},
            {"A2", "#1"},         {"B2", "Ada"},    {"C2", "ada@example.org"},
            {"D2", "#10.5"},      {"E2", "True"},   {"F2", "#32875"},
            {"A3", "#2"},         {"B3", "Brian"},  {"D3", "#0"},
            {"E3", "False"},      {"A4", "#3"},     {"B4", "O'Brien"},
            {"D4", "#25"},        {"E4", "True"},   {"F4", "#27575"}};
        QCOMPARE(testsupport::xlsxCells(path), expected);
        const QMap<QString, QString> formats{{"F2", "yyyy-mm-dd"}, {"F4", "yyyy-mm-dd"}};
        QCOMPARE(testsupport::xlsxCellFormats(path), formats);
    }

    // The rows are the grid's, in its order; the sheet is named after the table clicked
    // in the list, even one not opened yet.
    void sortedRowsUnderTheClickedName()
    {
        f.open(QStringLiteral("Customers"));
        f.ui->c->setText(QStringLiteral("Name"));
        QTest::mouseClick(f.ui->c_srt[1], Qt::LeftButton);
        f.select(QStringLiteral("Orders"));
        QTest::mouseClick(f.ui->Command4, Qt::LeftButton);
        QCOMPARE(f.opened.size(), 1);
        if (!testsupport::unzipAvailable())
            QSKIP("no unzip to read the workbook back");
        QCOMPARE(testsupport::xlsxSheetNames(f.opened.first()), QStringList{"Orders"});
        const QMap<QString, QString> cells = testsupport::xlsxCells(f.opened.first());
        QCOMPARE(QStringList({cells["B2"], cells["B3"], cells["B4"]}),
                 QStringList({"O'Brien", "Brian", "Ada"}));
        QVERIFY(!cells.contains("A5"));
    }

    // With no program for workbooks the file stays, and the message names it.
    void noProgramKeepsTheWorkbook()
    {
        f.openerAnswer = false;
        f.open(QStringLiteral("Customers"));
        QTest::mouseClick(f.ui->Command4, Qt::LeftButton);
        const QStringList files = QDir(f.exportFolder()).entryList(QDir::Files);
        QCOMPARE(files.size(), 1);
        const QString path = QDir(f.exportFolder()).filePath(files.first());
        QCOMPARE(f.messages, QStringList{QStringLiteral("Excel cannot be open\n") + path});
        QCOMPARE(f.opened, QStringList{path});
        if (!testsupport::unzipAvailable())
            QSKIP("no unzip to read the workbook back");
        QCOMPARE(testsupport::xlsxCells(path).value("B4"), QStringLiteral("O'Brien"));
    }

    // Every row of the grid's query reaches the sheet, however few the grid has read, and
    // the columns are as wide as their content.
    void everyRowAndFittedColumns()
    {
        QVERIFY(f.createNumbers(QStringLiteral("Numbers"), 1234));
        QVERIFY(f.exec(QStringLiteral("CREATE TABLE Many (Id INTEGER, LongLabel VARCHAR(20))")));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO Many SELECT i, 'row number ' || i FROM Numbers")));
        f.ui->t->addItem(QStringLiteral("Many"));
        f.open(QStringLiteral("Many"));
        QVERIFY(f.grid()->rowCount() < 1234);
        QTest::mouseClick(f.ui->Command4, Qt::LeftButton);
        QVERIFY(f.messages.isEmpty());
        QCOMPARE(f.opened.size(), 1);
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Many")) && f.exec(QStringLiteral("DROP TABLE Numbers")));
        if (!testsupport::unzipAvailable())
            QSKIP("no unzip to read the workbook back");
        const QMap<QString, QString> cells = testsupport::xlsxCells(f.opened.first());
        QCOMPARE(cells.size(), 2 * 1235);
        QCOMPARE(cells.value("A1235"), QStringLiteral("#1234"));
        QCOMPARE(cells.value("B1235"), QStringLiteral("row number 1234"));
        // Widths come from the first rows read: "500" and "row number 500" are the widest
        // there, each column a little wider than its text.
        const QByteArray sheet =
            testsupport::xlsxPart(f.opened.first(), QStringLiteral("xl/worksheets/sheet1.xml"));
        QVERIFY(sheet.contains(R"(<col min="1" max="1" width="5.)"));
        QVERIFY(sheet.contains(R"(<col min="2" max="2" width="16.)"));
    }

    // Rows that outrun a sheet go on in further sheets, each under the header row, and the
    // message says on how many; rows that fill a sheet exactly need no other, and no word.
    void rowsBeyondASheet_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QStringList>("sheets");
        QTest::newRow("one more than a sheet") << 4 << "Many" << QStringList({"Many", "Many (2)"});
        QTest::newRow("three sheets and a row")
            << 10 << "Many" << QStringList({"Many", "Many (2)", "Many (3)", "Many (4)"});
        QTest::newRow("a full sheet") << 3 << "Many" << QStringList({"Many"});
        QTest::newRow("longest sheet name")
            << 7 << "Many_rows_in_a_table_named_long"
            << QStringList({"Many_rows_in_a_table_named_long", "Many_rows_in_a_table_named_ (2)",
                            "Many_rows_in_a_table_named_ (3)"});
    }
    void rowsBeyondASheet()
    {
        QFETCH(int, rows);
        QFETCH(QString, table);
        QFETCH(QStringList, sheets);
        constexpr int kSheetRows = 4; // the header and three rows
        QVERIFY(f.createNumbers(QStringLiteral("Numbers"), rows));
        QVERIFY(f.exec(QStringLiteral("CREATE TABLE %1 (Id INTEGER, Label VARCHAR(20))").arg(table)));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO %1 SELECT i, 'row ' || i FROM Numbers").arg(table)));
        f.page->setExportSheetRows(kSheetRows);
        f.ui->t->addItem(table);
        f.open(table);
        QTest::mouseClick(f.ui->Command4, Qt::LeftButton);
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE %1").arg(table)) &&
                f.exec(QStringLiteral("DROP TABLE Numbers")));
        QCOMPARE(f.opened.size(), 1);
        if (sheets.size() == 1)
            QCOMPARE(f.messages, QStringList());
        else
            QCOMPARE(f.messages,
                     QStringList{QStringLiteral("The %1 rows did not fit one sheet: they were written "
                                                "on %2 sheets, each with the header row.")
                                     .arg(rows)
                                     .arg(sheets.size())});
        if (!testsupport::unzipAvailable())
            QSKIP("no unzip to read the workbook back");
        const QString path = f.opened.first();
        QCOMPARE(testsupport::xlsxSheetNames(path), sheets);
        // Every row once, in order, three to a sheet under the same header.
        int next = 1;
        for (int sheet = 1; sheet <= int(sheets.size()); ++sheet) {
            const QMap<QString, QString> cells = testsupport::xlsxCells(path, sheet);
            QCOMPARE(cells.value("A1"), QStringLiteral("Id"));
            QCOMPARE(cells.value("B1"), QStringLiteral("Label"));
            for (int row = 2; row <= kSheetRows && next <= rows; ++row, ++next) {
                QCOMPARE(cells.value(QStringLiteral("A%1").arg(row)), QStringLiteral("#%1").arg(next));
                QCOMPARE(cells.value(QStringLiteral("B%1").arg(row)), QStringLiteral("row %1").arg(next));
            }
            QCOMPARE(cells.size(),
                     2 * (1 + (sheet < sheets.size() ? kSheetRows - 1 : rows - (sheet - 1) * 3)));
        }
        QCOMPARE(next, rows + 1);
    }

    // Cancelled while the workbook is packed, the export ends without waiting for the
    // packing (or just after it), and no workbook is left once the packing is over.
    void cancelledWhilePacked()
    {
        QVERIFY(f.createNumbers(QStringLiteral("Numbers"), 50000));
        f.ui->t->addItem(QStringLiteral("Numbers"));
        f.open(QStringLiteral("Numbers"));
        std::unique_ptr<platform::ado::RowCursor> rows;
        QVERIFY(f.data2->openCursor(&rows).ok);
        int ends = 0;
        browser::ExportPacing pacing;
        pacing.progress = [&](qint64 written) { return written >= 0 || ++ends < 2; };
        pacing.cancelled = [] { return true; };
        QStringList opened;
        const browser::ExportOutcome outcome = browser::exportRows(
            rows.get(), QStringLiteral("Numbers"), f.exportFolder(),
            [&](const QString& path) {
                opened << path;
                return true;
            },
            nullptr, nullptr, pacing);
        QCOMPARE(int(outcome), int(browser::ExportOutcome::Cancelled));
        QVERIFY(opened.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!platform::callsLeftBehind(), 60000);
        QCOMPARE(QDir(f.exportFolder()).entryList(QDir::Files | QDir::Hidden), QStringList());
        rows.reset();
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Numbers")));
    }

    // A timestamp is written as it stands, even one the local clock skips when summer
    // time begins.
    void timestampInTheLocalClockGap()
    {
        const QByteArray zone = qgetenv("TZ");
        const auto restoreZone = qScopeGuard([&] {
            qputenv("TZ", zone);
            tzset();
        });
        qputenv("TZ", "America/New_York");
        tzset();
        QVERIFY(f.exec(QStringLiteral("CREATE TABLE Stamps (At TIMESTAMP)")));
        QVERIFY(f.exec(QStringLiteral("INSERT INTO Stamps VALUES ('2024-03-10 02:30:00')")));
        f.ui->t->addItem(QStringLiteral("Stamps"));
        f.open(QStringLiteral("Stamps"));
        QTest::mouseClick(f.ui->Command4, Qt::LeftButton);
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Stamps")));
        QCOMPARE(f.opened.size(), 1);
        if (!testsupport::unzipAvailable())
            QSKIP("no unzip to read the workbook back");
        const QString cell = testsupport::xlsxCells(f.opened.first()).value("A2");
        QVERIFY2(cell.startsWith(QLatin1Char('#')), qPrintable(cell));
        const double serial = QDate(1899, 12, 30).daysTo(QDate(2024, 3, 10)) + 2.5 / 24;
        QVERIFY2(qAbs(cell.mid(1).toDouble() - serial) < 1e-6, qPrintable(cell));
    }

    // Every export that writes no workbook says so; where the cause is the user's to mend
    // (no rows, a folder that cannot take the file), the next line says which.
    void failures_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("reason"); // what the second line holds; empty: no second line
        QTest::newRow("nothing opened yet") << "none"
                                            << "Excel cannot be open"
                                            << "";
        QTest::newRow("no table selected") << "unselected"
                                           << "Excel cannot be open"
                                           << "";
        QTest::newRow("last query rejected") << "rejected"
                                             << "Excel cannot be open"
                                             << "";
        QTest::newRow("folder cannot take the workbook") << "no folder"
                                                         << "Export failed"
                                                         << "/missing does not exist";
        QTest::newRow("folder is a file") << "file"
                                          << "Export failed"
                                          << "/plain is not a folder";
        QTest::newRow("no rows chosen") << "empty"
                                        << "Export failed"
                                        << "There are no rows to export";
        QTest::newRow("empty table") << "empty table"
                                     << "Export failed"
                                     << "There are no rows to export";
    }
    void failures()
    {
        QFETCH(QString, situation);
        QFETCH(QString, message);
        QFETCH(QString, reason);
        auto& p = *f.page;
        const auto& ui = *f.ui;
        if (situation == QLatin1String("empty table")) {
            QVERIFY(f.exec(QStringLiteral("CREATE TABLE Vacant (Id INTEGER)")));
            ui.t->addItem(QStringLiteral("Vacant"));
            f.open(QStringLiteral("Vacant"));
        } else if (situation != QLatin1String("none")) {
            f.open(QStringLiteral("Customers"));
        } else {
            f.select(QStringLiteral("Customers"));
        }
        if (situation == QLatin1String("unselected"))
            ui.t->clearSelection();
        if (situation == QLatin1String("rejected")) {
            ui.c->setText(QStringLiteral("Missing")); // no such column: the database refuses
            QTest::mouseClick(ui.c_srt[0], Qt::LeftButton);
            QCOMPARE(ui.ss2->model()->columnCount(), 0);
        }
        if (situation == QLatin1String("no folder"))
            p.setExportFolder(f.exportFolder() + QStringLiteral("/missing"));
        // Tests run as root, who may write where the folder's mode forbids it: a file
        // where the folder should be cannot take the workbook for anyone.
        QFile plain(f.exportFolder() + QStringLiteral("/plain"));
        if (situation == QLatin1String("file")) {
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.close();
            p.setExportFolder(plain.fileName());
        }
        if (situation == QLatin1String("empty")) {
            ui.c->setText(QStringLiteral("Name"));
            ui.v->setText(QStringLiteral("Nobody"));
            ui.s1[3]->setChecked(true);
            QTest::mouseClick(ui.Command7, Qt::LeftButton);
            QCOMPARE(ui.nr->text(), QStringLiteral("0"));
        }
        QTest::mouseClick(ui.Command4, Qt::LeftButton);
        QCOMPARE(f.messages.size(), 1);
        const QStringList lines = f.messages.first().split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), message);
        // A folder that cannot take the file is named, and the spreadsheet program is
        // not blamed for it.
        if (situation == QLatin1String("no folder"))
            QVERIFY2(lines.size() == 2 && lines.at(1).contains(f.exportFolder() + QStringLiteral("/missing")),
                     qPrintable(f.messages.first()));
        if (reason.isEmpty())
            QCOMPARE(lines.size(), 1);
        else
            QVERIFY2(lines.size() == 2 && lines.at(1).contains(reason), qPrintable(f.messages.first()));
        QVERIFY(f.opened.isEmpty());
        plain.remove();
        if (situation == QLatin1String("empty table")) {
            f.stopPage();
            QVERIFY(f.exec(QStringLiteral("DROP TABLE Vacant")));
        }
        // A workbook that is not shown leaves no file behind.
        QVERIFY(QDir(f.exportFolder()).entryList(QDir::Files).isEmpty());
    }

    // A disk with no room for the workbook: "Export failed", naming the full disk.
    void fullDisk()
    {
        const QString full = f.exportFolder() + QStringLiteral("/full");
        QVERIFY(QDir().mkpath(full));
        // A file system smaller than the smallest workbook.
        if (QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=4k"), QStringLiteral("tmpfs"), full}) != 0)
            QSKIP("no small file system can be mounted here");
        const auto unmount = qScopeGuard([&] { QProcess::execute(QStringLiteral("umount"), {full}); });
        f.page->setExportFolder(full);
        f.open(QStringLiteral("Customers"));
        QTest::mouseClick(f.ui->Command4, Qt::LeftButton);
        QCOMPARE(f.messages.size(), 1);
        const QStringList lines = f.messages.first().split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("Export failed"));
        // The folder the user chose is named, never the link of the descriptor written to.
        QVERIFY2(lines.size() == 2 && lines.at(1).startsWith(QStringLiteral("The disk is full")) &&
                     lines.at(1).contains(full) && !lines.at(1).contains(QStringLiteral("/fd/")),
                 qPrintable(f.messages.first()));
        QVERIFY(f.opened.isEmpty());
        QVERIFY(QDir(full).entryList(QDir::Files).isEmpty());
    }

    // Where the file system takes no file without a name, the workbook is named as it is
    // made; its folder moved away during the rows takes it along. The export then fails,
    // never naming a workbook that is not at its path. Run in a child process whose opens
    // with O_TMPFILE are refused.
    void workbookGoneWithItsFolder()
    {
        if (!qEnvironmentVariableIsSet(kNoTmpfileChild)) {
            QProcess child;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            environment.insert(kNoTmpfileChild, "1");
            environment.insert("LD_PRELOAD", QStringLiteral(QUILLMERE_NO_TMPFILE));
            child.setProcessEnvironment(environment);
            child.start(QCoreApplication::applicationFilePath(), {"workbookGoneWithItsFolder"});
            QVERIFY(child.waitForFinished(120000));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     child.readAllStandardOutput().constData());
            return;
        }
        const QString folder = f.exportFolder() + QStringLiteral("/chosen");
        const QString movedTo = f.exportFolder() + QStringLiteral("/moved");
        QVERIFY(QDir().mkpath(folder));
        f.open(QStringLiteral("Customers"));
        std::unique_ptr<platform::ado::RowCursor> rows;
        QVERIFY(f.data2->openCursor(&rows).ok);
        browser::ExportPacing pacing;
        pacing.progress = [&](qint64 written) {
            if (written > 0 && QFileInfo::exists(folder))
                QDir().rename(folder, movedTo);
            return true;
        };
        QStringList opened;
        QString written;
        browser::ExportProblem problem;
        const browser::ExportOutcome outcome = browser::exportRows(
            rows.get(), QStringLiteral("Customers"), folder,
            [&](const QString& path) {
                opened << path;
                return false;
            },
            &written, &problem, pacing);
        QVERIFY(QFileInfo::exists(movedTo));
        QCOMPARE(int(outcome), int(browser::ExportOutcome::Failed));
        QVERIFY2(problem.reason.contains(folder) && problem.reason.contains(QStringLiteral("not there")),
                 qPrintable(problem.reason));
        QCOMPARE(written, QString());
        QCOMPARE(opened, QStringList{});
    }

private:
    static constexpr char kNoTmpfileChild[] = "QUILLMERE_NO_TMPFILE_CHILD";
    BrowserFixture f;
};

QTEST_MAIN(GridExportTest)
#include "test_grid_export.moc"
