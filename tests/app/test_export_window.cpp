// A long export inside the running program: once it has lasted a second it shows how far it
// is and offers Cancel (the button, or Escape); a cancelled export keeps no workbook and
// says so. The user's clicks made meanwhile act when they are made or are refused: a second
// click on the export button starts no second export, and nothing acts after the export.

#include "browser_window.h"
#include "platform/yielding_call.h"
#include "support/fixture_db.h"
#include "support/queued_input.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace
{

// Rows enough for an export of many seconds, however fast the machine: a test that works
// ends it after about one.
constexpr int kRows = 1000000;

} // namespace

class ExportWindowTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QString cnx_;

    // The window connected to the fixture, showing the big table in the browser, its
    // exports going to `exports` and recorded in `opened`.
    struct Browser : BrowserWindow {
        QTemporaryDir exports;
        QStringList opened;
        QStringList shown; // what the status bar showed during the export

        bool start(const QString& cnx, const QString& table = QStringLiteral("big"), int rows = kRows)
        {
            if (!connectTo(cnx))
                return false;
            choose(table);
            QTest::mouseClick(ui->Command2, Qt::LeftButton);
            page->setExportFolder(exports.path());
            page->setSpreadsheetOpener([this](const QString& path) {
                opened << path;
                return true;
            });
            QObject::connect(bar, &QStatusBar::messageChanged, bar,
                             [this](const QString& text) { shown << text; });
            return ui->nr->text() == QString::number(rows);
        }
        QProgressBar* progressBar() const
        {
            return page->findChild<QProgressBar*>(QStringLiteral("workBar"));
        }
        // Nothing left of the export: no workbook, nothing opened, no box, the guard free.
        void checkNothingKept()
        {
            QVERIFY2(opened.isEmpty(), qPrintable(opened.join(QLatin1Char(' '))));
            QVERIFY(QDir(exports.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
            QVERIFY2(fixture.messages.isEmpty(), qPrintable(fixture.messages.join(QLatin1Char('|'))));
            QVERIFY(!busy());
            QVERIFY(strip()->isHidden());
            QVERIFY2(bar->currentMessage().startsWith(QStringLiteral("Export cancelled after ")),
                     qPrintable(bar->currentMessage()));
        }
    };

private slots:
    void initTestCase()
    {
        QVERIFY2(testsupport::queueMouseEvent(),
                 "QtGui exports no window-system mouse queue under the expected name");
        cnx_ = testsupport::sqliteFixture(QStringLiteral("shop_sqlite.sql"), dir_.path());
        QVERIFY(!cnx_.isEmpty());
        QVERIFY(execOn(
            cnx_, QStringLiteral("CREATE TABLE big (id INTEGER, name VARCHAR(40), amount NUMERIC(12,2))")));
        QVERIFY(
            execOn(cnx_, QStringLiteral("INSERT INTO big WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT "
                                        "i + 1 FROM n WHERE i < %1) SELECT i, 'name ' || i, i * 1.5 FROM n")
                             .arg(kRows)));
        // A count that waits: every row of this view is computed as it is read.
        QVERIFY(execOn(cnx_, QStringLiteral("CREATE VIEW slow AS WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL "
                                            "SELECT i + 1 FROM n WHERE i < 3000000) SELECT i FROM n")));
    }

    // A sort, a filter or another Open clicked while the record count runs is refused: it
    // does not run once the count has ended either.
    void browserClickDuringACount_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("sort") << "c_srt_1";
        QTest::newRow("filter") << "Command7";
        QTest::newRow("open") << "Command2";
    }
    void browserClickDuringACount()
    {
        QFETCH(QString, button);
        Browser b;
        QVERIFY(b.start(cnx_));
        const testsupport::BrowserPageControls& ui = *b.ui;
        ui.t->addItem(QStringLiteral("slow"));
        ui.t->setCurrentItem(ui.t->findItems(QStringLiteral("slow"), Qt::MatchExactly).first());
        QSignalSpy shown(b.page, &browser::DataBrowserPage::queryShown);
        bool clickedInside = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (clickedInside || ui.ss2->model()->rowCount() == 0 || !ui.nr->text().isEmpty())
                return;
            clickedInside = true;
            // The Open has emptied the boxes: the user fills them while the count runs.
            ui.c->setText(QStringLiteral("i"));
            ui.v->setText(QStringLiteral("7"));
            QTest::mouseClick(b.page->findChild<QPushButton*>(button), Qt::LeftButton);
        });
        poll.start(5);
        QTest::mouseClick(ui.Command2, Qt::LeftButton);
        poll.stop();
        QVERIFY(clickedInside);
        QCOMPARE(ui.nr->text(), QStringLiteral("3000000"));
        QTest::qWait(300);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(b.fixture.window().connection().browserData().recordSource(),
                 QStringLiteral("SELECT * from slow"));
        QVERIFY(!b.busy());
        QVERIFY(b.fixture.messages.isEmpty());
    }

    // Once the export has lasted a second its rows written of the count show, with Cancel;
    // the button or Escape ends it, with no workbook and a word in the status bar.
    void longExportShowsProgressAndCancels_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel button") << false;
        QTest::newRow("Escape") << true;
    }
    void longExportShowsProgressAndCancels()
    {
        QFETCH(bool, escape);
        Browser b;
        QVERIFY(b.start(cnx_));
        int barValue = -1;
        QString progressText;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (barValue >= 0 || b.strip()->isHidden())
                return;
            barValue = b.progressBar()->value();
            progressText = b.bar->currentMessage();
            if (escape)
                QTest::keyClick(b.ui->ss2, Qt::Key_Escape);
            else
                QTest::mouseClick(b.cancel(), Qt::LeftButton);
        });
        poll.start(20);
        QTest::mouseClick(b.ui->Command4, Qt::LeftButton);
        poll.stop();
        QVERIFY2(barValue >= 0, "no progress was shown");
        QVERIFY2(barValue < b.progressBar()->maximum(), qPrintable(QString::number(barValue)));
        QVERIFY2(progressText.contains(QStringLiteral(" of %1 rows").arg(kRows)), qPrintable(progressText));
        b.checkNothingKept();
    }

    // An export whose query keeps the database busy before its first row shows itself all
    // the same, and its Cancel ends it once the query returns, with no workbook.
    void cancelBeforeTheFirstRow()
    {
        if (!testsupport::pgAvailable())
            QSKIP("no PostgreSQL test server");
        const QString pg = testsupport::pgFixture(QStringLiteral("shop_pg.sql"));
        QVERIFY(!pg.isEmpty());
        // The rows come at once until the flag is raised, then after a wait of seconds.
        QVERIFY(
            execOn(pg, QStringLiteral("CREATE TABLE flag (slow boolean); INSERT INTO flag VALUES (false); "
                                      "CREATE VIEW sleepy AS SELECT i FROM (SELECT pg_sleep(CASE WHEN slow "
                                      "THEN 4 ELSE 0 END) FROM flag) s, generate_series(1, 2000) i")));
        Browser b;
        QVERIFY(b.start(pg, QStringLiteral("sleepy"), 2000));
        QVERIFY(execOn(pg, QStringLiteral("UPDATE flag SET slow = true")));
        QString progressText;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (!progressText.isEmpty() || b.strip()->isHidden())
                return;
            progressText = b.bar->currentMessage();
            QTest::mouseClick(b.cancel(), Qt::LeftButton);
        });
        poll.start(20);
        QTest::mouseClick(b.ui->Command4, Qt::LeftButton);
        poll.stop();
        QCOMPARE(progressText, QStringLiteral("Exporting: 0 of 2000 rows"));
        b.checkNothingKept();
        QCOMPARE(b.bar->currentMessage(),
                 QStringLiteral("Export cancelled after 0 rows; no workbook was kept."));
    }

    // The window closed while the rows are written, or while the file is packed once its
    // Cancel was clicked: the export stops within a moment, and no file of it is in the
    // export folder, then or after the packing left behind has ended.
    void closedWindowKeepsNoExport_data()
    {
        QTest::addColumn<bool>("packing");
        QTest::newRow("closed during the rows") << false;
        QTest::newRow("cancelled while packing, then closed") << true;
    }
    void closedWindowKeepsNoExport()
    {
        QFETCH(bool, packing);
        Browser b;
        QVERIFY(b.start(cnx_));
        const QString packingText = QStringLiteral("Exporting: every row written, the file is being packed");
        const auto exported = [&b] {
            return QDir(b.exports.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        };
        QElapsedTimer sinceClose;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (sinceClose.isValid() || b.strip()->isHidden())
                return;
            if (packing) {
                if (b.bar->currentMessage() != packingText)
                    return;
                QTest::mouseClick(b.cancel(), Qt::LeftButton);
            }
            sinceClose.start();
            b.fixture.window().close();
        });
        poll.start(20);
        QTest::mouseClick(b.ui->Command4, Qt::LeftButton);
        poll.stop();
        QVERIFY2(sinceClose.isValid(), "the window was not closed during the export");
        QVERIFY2(sinceClose.elapsed() < 3000, qPrintable(QString::number(sinceClose.elapsed())));
        QVERIFY(!b.fixture.window().isVisible());
        QCOMPARE(exported(), QStringList());
        QVERIFY2(b.opened.isEmpty(), qPrintable(b.opened.join(QLatin1Char(' '))));
        // The packing left behind ends by itself, and leaves nothing either.
        QTRY_VERIFY_WITH_TIMEOUT(!platform::callsLeftBehind(), 60000);
        QCOMPARE(exported(), QStringList());
        QVERIFY2(b.fixture.messages.isEmpty(), qPrintable(b.fixture.messages.join(QLatin1Char('|'))));
    }

    // Clicks queued while the export works reach the window during it: "VB Generator" turns
    // the page at once, a second click on the export button is refused, and once the export
    // has ended (cancelled, to keep the test short) nothing more happens.
    void clicksActWhenMade()
    {
        Browser b;
        QVERIFY(b.start(cnx_));
        auto* vbMenu = b.fixture.find<QPushButton>(QStringLiteral("Command_1"));
        auto* vbPage = b.fixture.find<QWidget>(QStringLiteral("pt_1"));
        QVERIFY(vbMenu && vbPage);
        int menuClicks = 0;
        bool turnedDuringTheExport = false;
        connect(vbMenu, &QPushButton::clicked, [&] {
            ++menuClicks;
            turnedDuringTheExport = b.busy();
        });
        // The export button first, while the browser page still shows it.
        testsupport::queueClick(b.ui->Command4);
        testsupport::queueClick(vbMenu);
        QTimer poll;
        bool cancelled = false;
        connect(&poll, &QTimer::timeout, [&] {
            if (!cancelled && menuClicks > 0 && b.busy()) {
                cancelled = true;
                QTest::keyClick(b.fixture.window().focusWidget() ? b.fixture.window().focusWidget()
                                                                 : &b.fixture.window(),
                                Qt::Key_Escape);
            }
        });
        poll.start(20);
        QTest::mouseClick(b.ui->Command4, Qt::LeftButton);
        poll.stop();
        QCOMPARE(menuClicks, 1);
        QVERIFY2(turnedDuringTheExport, "the menu click waited for the export to end");
        QVERIFY(cancelled);
        QVERIFY(vbPage->isVisible());
        // A click left over would act now.
        QTest::qWait(300);
        QCOMPARE(menuClicks, 1);
        b.checkNothingKept();
        // The refused click left no export behind: the status bar told of one export only.
        QCOMPARE(b.shown.filter(QStringLiteral("Export cancelled")).size(), 1);
    }
};

int main(int argc, char** argv)
{
    // The plain event dispatcher hands queued window-system input to the widgets on every
    // pass of the event loop; the GLib one leaves input queued from the program's own thread.
    qputenv("QT_NO_GLIB", "1");
    QApplication application(argc, argv);
    ExportWindowTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "test_export_window.moc"
