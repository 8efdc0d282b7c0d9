// A browser query or record count that waits on the database inside the running program:
// once it has lasted a second the strip names it and offers Cancel; Cancel stops the
// statement, the window is quiet again at once, and the status bar says it was cancelled.
// A quick query shows no strip.

#include "browser/work_progress.h"
#include "browser_window.h"
#include "support/fixture_db.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QStatusBar>
#include <QTest>
#include <QTimer>

namespace
{

// Far longer than a cancelled action may take: a Cancel that did not stop the statement
// shows as a wait of this length.
constexpr int kSleepSeconds = 60;
// The longest a cancelled action may take in all, its second before the strip included,
// with room for a machine under heavy load.
constexpr qint64 kQuietWithinMs = 30000;

} // namespace

class LongQueryWindowTest : public QObject
{
    Q_OBJECT

    QString pg_;

    struct Browser : BrowserWindow {
        bool start(const QString& cnx) { return connectTo(cnx); }
    };

private slots:
    void initTestCase()
    {
        if (!testsupport::pgAvailable())
            QSKIP("no PostgreSQL test server");
        pg_ = testsupport::pgFixture(QStringLiteral("shop_pg.sql"));
        QVERIFY(!pg_.isEmpty());
        // A table read at once; once the flag is raised, a view that sleeps before its first
        // row, and one that sleeps before its last (the grid's first rows come at once, its
        // count waits).
        QVERIFY(
            execOn(pg_, QStringLiteral("CREATE TABLE numbers AS SELECT i FROM generate_series(1, 500) i; "
                                       "CREATE TABLE flag (slow boolean); INSERT INTO flag VALUES (false); "
                                       "CREATE VIEW sleepy AS SELECT i FROM (SELECT pg_sleep(CASE WHEN slow "
                                       "THEN %1 ELSE 0 END) FROM flag) s, generate_series(1, 500) i; "
                                       "CREATE VIEW slowend AS SELECT i FROM generate_series(1, 5000) i "
                                       "WHERE (SELECT count(*) FROM flag, pg_sleep(CASE WHEN slow AND i = "
                                       "5000 THEN %1 ELSE 0 END)) = 1")
                            .arg(kSleepSeconds)));
    }

    // The strip shows what runs, Cancel (the button or Escape) stops it well before the
    // statement would end, the grid is left as the table was opened (a cancelled count) or
    // empty (a cancelled query), and the status bar says so. The connection serves the
    // next action.
    void cancelALongAction_data()
    {
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("escape");
        QTest::addColumn<QString>("running");
        QTest::addColumn<QString>("said");
        QTest::addColumn<bool>("gridKept");
        QTest::newRow("count") << "slowend"
                               << "Command2" << false << "Counting the rows..."
                               << "Count cancelled; Records Count is left empty." << true;
        QTest::newRow("count, Escape") << "slowend"
                                       << "Command2" << true << "Counting the rows..."
                                       << "Count cancelled; Records Count is left empty." << true;
        QTest::newRow("sort") << "sleepy"
                              << "c_srt_1" << false << "Sorting..."
                              << "Sort cancelled; the grid is left empty." << false;
        QTest::newRow("filter, Escape") << "sleepy"
                                        << "Command7" << true << "Selecting..."
                                        << "Select cancelled; the grid is left empty." << false;
        QTest::newRow("range search") << "sleepy"
                                      << "Command10" << false << "Searching..."
                                      << "Search cancelled; the grid is left empty." << false;
    }
    void cancelALongAction()
    {
        QFETCH(QString, table);
        QFETCH(QString, button);
        QFETCH(bool, escape);
        QFETCH(QString, running);
        QFETCH(QString, said);
        QFETCH(bool, gridKept);
        QVERIFY(execOn(pg_, QStringLiteral("UPDATE flag SET slow = false")));
        Browser b;
        QVERIFY(b.start(pg_));
        b.choose(table);
        QTest::mouseClick(b.ui->Command2, Qt::LeftButton);
        QVERIFY(!b.ui->nr->text().isEmpty());
        QVERIFY(execOn(pg_, QStringLiteral("UPDATE flag SET slow = true")));
        b.ui->c->setText(QStringLiteral("i"));
        b.ui->v->setText(QStringLiteral("7"));
        b.ui->s1[3]->setChecked(true);
        b.ui->sfr->setText(QStringLiteral("3"));
        b.ui->sto->setText(QStringLiteral("9"));
        QString shown;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            if (!shown.isEmpty() || b.strip()->isHidden())
                return;
            shown = b.bar->currentMessage();
            if (escape)
                QTest::keyClick(b.ui->ss2, Qt::Key_Escape);
            else
                QTest::mouseClick(b.cancel(), Qt::LeftButton);
        });
        poll.start(20);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(b.page->findChild<QPushButton*>(button), Qt::LeftButton);
        const qint64 took = clock.elapsed();
        poll.stop();
        QCOMPARE(shown, running);
        QVERIFY2(took < kQuietWithinMs, qPrintable(QString::number(took)));
        QCOMPARE(b.bar->currentMessage(), said);
        QVERIFY(b.strip()->isHidden());
        QVERIFY(!b.busy());
        QVERIFY2(b.fixture.messages.isEmpty(), qPrintable(b.fixture.messages.join(QLatin1Char('|'))));
        QCOMPARE(b.ui->ss2->model()->rowCount() > 0, gridKept);
        QVERIFY(b.ui->nr->text().isEmpty());
        // The statement stopped on the server too.
        platform::ado::Connection db;
        QVERIFY(db.open(pg_).ok);
        platform::ado::Recordset asleep;
        const QString active = QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE datname = "
                                              "current_database() AND state = 'active' AND query LIKE "
                                              "'%from %1%' AND pid <> pg_backend_pid()");
        QVERIFY(db.query(active.arg(table), &asleep).ok);
        QCOMPARE(asleep.value(0), QStringLiteral("0"));
        // A grid kept reads on as before.
        if (gridKept) {
            const int shownRows = b.ui->ss2->model()->rowCount();
            b.ui->ss2->model()->fetchMore({});
            QVERIFY2(b.ui->ss2->model()->rowCount() > shownRows, qPrintable(b.bar->currentMessage()));
            QCOMPARE(b.bar->currentMessage(), said);
        }
        // Nothing acts after the action, and the next one runs on as usual.
        QTest::qWait(300);
        QCOMPARE(b.bar->currentMessage(), said);
        QVERIFY(execOn(pg_, QStringLiteral("UPDATE flag SET slow = false")));
        b.choose(QStringLiteral("numbers"));
        QTest::mouseClick(b.ui->Command2, Qt::LeftButton);
        QCOMPARE(b.ui->nr->text(), QStringLiteral("500"));
        QCOMPARE(b.ui->ss2->model()->rowCount(), 500);
        QVERIFY(b.bar->currentMessage().isEmpty());
    }

    // A quick query and count never show the strip, nor put a word in the status bar.
    void quickActionShowsNothing()
    {
        Browser b;
        QVERIFY(b.start(pg_));
        b.choose(QStringLiteral("numbers"));
        QStringList seen;
        connect(b.bar, &QStatusBar::messageChanged, b.bar, [&](const QString& text) { seen << text; });
        bool stripSeen = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] { stripSeen = stripSeen || !b.strip()->isHidden(); });
        poll.start(5);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(b.ui->Command2, Qt::LeftButton);
        const qint64 opened = clock.restart();
        b.ui->c->setText(QStringLiteral("i"));
        QTest::mouseClick(b.ui->c_srt[1], Qt::LeftButton);
        const qint64 sorted = clock.elapsed();
        poll.stop();
        // A machine so loaded that either took a second rightly shows the strip.
        if (std::max(opened, sorted) >= browser::WorkProgress::kShownAfterMs)
            QSKIP("the machine took over a second for a quick action");
        QCOMPARE(b.ui->nr->text(), QStringLiteral("500"));
        QCOMPARE(b.ui->ss2->model()->index(0, 0).data().toString(), QStringLiteral("500"));
        QVERIFY(!stripSeen);
        seen.removeAll(QString());
        QVERIFY2(seen.isEmpty(), qPrintable(seen.join(QLatin1Char('|'))));
    }
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    LongQueryWindowTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_long_query_window.moc"
