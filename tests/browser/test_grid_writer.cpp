// The grid over a SQLite table that another program writes while the grid reads it: every
// row keeps the place it had when the query ran, wherever the grid reads it from.
#include "browser_fixture.h"

#include <QMap>
#include <QProcess>
#include <QTableView>

class GridWriterTest : public QObject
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

    // Rows inserted that sort before every row read (sorted by a column without an index),
    // or the lowest ids deleted (unsorted), between the grid's reads from the start, at a
    // place, and reading on: no row shows twice or out of order, and a row deleted since
    // it was listed shows as gone, never as another. Sorted, every row keeps the place it
    // had when the query ran; unsorted, the rows after those read go on by their ids.
    void rowsKeepTheirPlace_data()
    {
        QTest::addColumn<bool>("sorted");
        QTest::addColumn<QString>("write");
        QTest::newRow("sorted, rows inserted that sort first")
            << true
            << "INSERT INTO Stock (qty, label) WITH RECURSIVE n(k) AS (SELECT 1 UNION ALL SELECT k + 1 "
               "FROM n WHERE k < 600) SELECT -k - (SELECT COUNT(*) FROM Stock), 'new' FROM n;";
        QTest::newRow("unsorted, lowest ids deleted")
            << false
            << "DELETE FROM Stock WHERE rowid IN (SELECT rowid FROM Stock ORDER BY rowid LIMIT 600);";
    }
    void rowsKeepTheirPlace()
    {
        QFETCH(bool, sorted);
        QFETCH(QString, write);
        constexpr int kRows = 20000;
        QVERIFY(f.exec(QStringLiteral("DROP TABLE IF EXISTS Stock")));
        QVERIFY(f.exec(QStringLiteral("CREATE TABLE Stock (qty INTEGER, label TEXT)")));
        QVERIFY(
            f.exec(QStringLiteral("INSERT INTO Stock WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 "
                                  "FROM n WHERE i < %1) SELECT i, 'row ' || i FROM n")
                       .arg(kRows)));
        const auto& ui = *f.ui;
        ui.t->addItem(QStringLiteral("Stock"));
        f.open(QStringLiteral("Stock"));
        if (sorted) {
            ui.c->setText(QStringLiteral("qty"));
            QTest::mouseClick(ui.c_srt[0], Qt::LeftButton);
        }
        QCOMPARE(ui.nr->text(), QString::number(kRows));
        QCOMPARE(f.grid()->index(0, 0).data().toString(), QStringLiteral("1"));

        // Each move after a write of the other program: the end, a row at a place, reading
        // on from the rows read first, and back to places read before.
        QMap<int, int> seen; // row -> qty, every row read
        for (int row : {kRows - 1, 3000, 2600, 700, 1100, 12000, 11600, 3000, 9000}) {
            writeAsAnotherProgram(write);
            if (row == kRows - 1) {
                // Unsorted, the end is where the rows left end.
                f.move(BrowserFixture::Move::CtrlEnd);
                QTRY_VERIFY_WITH_TIMEOUT(read(f.grid()->rowCount() - 1), 10000);
                row = f.grid()->rowCount() - 1;
                QCOMPARE(f.grid()->index(row, 0).data().toString(), QString::number(kRows));
                QCOMPARE(ui.nr->text(), QString::number(f.grid()->rowCount()));
            } else {
                ui.ss2->scrollTo(f.grid()->index(row, 0), QAbstractItemView::PositionAtCenter);
            }
            QTRY_VERIFY_WITH_TIMEOUT(read(row), 10000);
            if (sorted) {
                QVERIFY(f.rowOnScreen(row, QString::number(row + 1)));
                QCOMPARE(f.grid()->rowCount(), kRows);
            }
            QVERIFY(f.messages.isEmpty());
            for (int r = std::max(0, row - 40); r < std::min(f.grid()->rowCount(), row + 40); ++r) {
                if (!read(r))
                    continue;
                QVERIFY2(!sorted || !gone(r), qPrintable(QStringLiteral("row %1 shown as gone").arg(r)));
                if (gone(r))
                    continue;
                const int qty = f.grid()->index(r, 0).data().toInt();
                QCOMPARE(f.grid()->index(r, 1).data().toString(), QStringLiteral("row %1").arg(qty));
                if (sorted)
                    QCOMPARE(qty, r + 1);
                QCOMPARE(seen.value(r, qty), qty);
                seen.insert(r, qty);
            }
        }
        // Row after row, each query row once, in order: the rows read as they show now.
        for (int r = 0; r < f.grid()->rowCount(); ++r) {
            if (read(r) && !gone(r))
                seen.insert(r, f.grid()->index(r, 0).data().toInt());
        }
        int before = 0;
        for (auto at = seen.cbegin(); at != seen.cend(); ++at) {
            QVERIFY2(
                at.value() > before,
                qPrintable(
                    QStringLiteral("row %1 shows %2 after %3").arg(at.key()).arg(at.value()).arg(before)));
            before = at.value();
        }
        f.stopPage();
        QVERIFY(f.exec(QStringLiteral("DROP TABLE Stock")));
    }

private:
    // Runs `sql` in the sqlite3 program on the fixture's file, in a transaction of its own.
    void writeAsAnotherProgram(const QString& sql)
    {
        QProcess writer;
        writer.start(QStringLiteral("sqlite3"), {testsupport::sqliteFile(f.connectionString())});
        writer.write((QStringLiteral("BEGIN IMMEDIATE; ") + sql + QStringLiteral(" COMMIT;\n")).toUtf8());
        writer.closeWriteChannel();
        QVERIFY(writer.waitForFinished(60000));
        QCOMPARE(QString::fromLocal8Bit(writer.readAllStandardError()), QString());
        QCOMPARE(writer.exitCode(), 0);
    }
    bool gone(int row) const
    {
        const QModelIndex index = f.grid()->index(row, 0);
        return !index.data(Qt::ToolTipRole).toString().isEmpty() && index.data(Qt::BackgroundRole).isValid();
    }
    // The row shows values, or shows as gone.
    bool read(int row) const { return !f.grid()->index(row, 0).data().toString().isEmpty() || gone(row); }

    BrowserFixture f;
};

QTEST_MAIN(GridWriterTest)
#include "test_grid_writer.moc"
