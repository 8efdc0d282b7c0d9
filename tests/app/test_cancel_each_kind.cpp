// Cancel on every kind of database the browser reads: the statement stops (or its
// connection is given up, or the Access reader ends), the window is free again within
// two seconds, and the next action runs on a fresh start. A window closed while such work
// runs ends the process within five seconds, and with it whatever it held (SQLite's lock,
// the Access reader).

#include "browser/work_progress.h"
#include "browser_window.h"
#include "closing_child.h"
#include "platform/ado/access_helper.h"
#include "support/fixture_db.h"
#include "support/pausable_pg.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <signal.h>

namespace
{

// From the click on Cancel to the window free for the next action.
constexpr qint64 kLiveWithinMs = 2000;
// From the window's close to the end of its process.
constexpr qint64 kEndedWithinMs = 5000;

// The child of closeWhileWorking: connects to QUILLMERE_TEST_CLOSE_CNX, clicks
// QUILLMERE_TEST_CLOSE_BUTTON on QUILLMERE_TEST_CLOSE_TABLE and closes the window by its
// frame once the work shows its strip, printing the time it closed it.
constexpr char kCloseVariable[] = "QUILLMERE_TEST_CLOSE_CNX";

QString variable(const char* name)
{
    return qEnvironmentVariable(name);
}

int closeWhileWorking(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::Program program;
    program.start();
    app::MainWindow& w = *program.window();
    w.show();
    auto* page = w.findChild<browser::DataBrowserPage*>(QStringLiteral("pt_0"));
    w.findChild<QComboBox*>(QStringLiteral("ocnx"))->setEditText(variable(kCloseVariable));
    w.findChild<QPushButton*>(QStringLiteral("Command13"))->click();
    w.findChild<QPushButton*>(QStringLiteral("Command_0"))->click();
    if (!w.connection().connected())
        return 4;
    const testsupport::BrowserPageControls ui(page);
    const QString table = variable("QUILLMERE_TEST_CLOSE_TABLE");
    if (ui.t->findItems(table, Qt::MatchExactly).isEmpty())
        ui.t->addItem(table);
    ui.t->setCurrentItem(ui.t->findItems(table, Qt::MatchExactly).first());
    ui.c->setText(QStringLiteral("i"));
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (page->findChild<QWidget*>(QStringLiteral("workProgress"))->isHidden())
            return;
        poll.stop();
        sayClosing();
        w.close();
    });
    poll.start(20);
    // Clicked inside the event loop, as the user clicks.
    QTimer::singleShot(
        0, page, [&] { page->findChild<QPushButton*>(variable("QUILLMERE_TEST_CLOSE_BUTTON"))->click(); });
    program.afterEventLoop(application.exec());
    return 3; // the event loop returned: the close did not end the program at once
}

} // namespace

class CancelEachKindTest : public QObject
{
    Q_OBJECT

    QTemporaryDir dir_;
    QString pg_, mariadb_, sqlite_, access_;
    // A reader of Access files that never answers, and where it writes its process id.
    QString silentReader_, readerPid_;

    struct Browser : BrowserWindow {
        bool start(const QString& cnx) { return connectTo(cnx); }
        // Clicks `button` and Cancel once the strip shows; the milliseconds from Cancel to
        // the click's return, the window free again (-1: the strip never showed).
        qint64 cancelOnceShown(QPushButton* button)
        {
            QElapsedTimer sinceCancel;
            QTimer poll;
            QObject::connect(&poll, &QTimer::timeout, [&] {
                if (sinceCancel.isValid() || strip()->isHidden())
                    return;
                QTest::mouseClick(cancel(), Qt::LeftButton);
                sinceCancel.start();
            });
            poll.start(20);
            QTest::mouseClick(button, Qt::LeftButton);
            return sinceCancel.isValid() ? sinceCancel.elapsed() : -1;
        }
    };

    QString cnx(const QString& kind) const
    {
        return kind == "PostgreSQL" ? pg_
               : kind == "MariaDB"  ? mariadb_
               : kind == "SQLite"   ? sqlite_
                                    : access_;
    }

    // Skips a kind whose server is not here.
    bool have(const QString& kind) { return !cnx(kind).isEmpty(); }

    // Statements of the test's own database still running on the server, but the asking one.
    static QString runningOnServer(const QString& kind, const QString& cnx)
    {
        platform::ado::Connection db;
        platform::ado::Recordset rows;
        const QString sql =
            kind == "PostgreSQL"
                ? "SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND state = "
                  "'active' AND pid <> pg_backend_pid()"
                : "SELECT count(*) FROM information_schema.processlist WHERE db = database() AND command = "
                  "'Query' AND id <> connection_id()";
        if (!db.open(cnx).ok || !db.query(sql, &rows).ok)
            return "?";
        return rows.value(0);
    }

    // The reader that stood in, started last, is gone.
    bool readerEnded() const
    {
        QFile pidFile(readerPid_);
        const int pid = pidFile.open(QIODevice::ReadOnly) ? pidFile.readAll().trimmed().toInt() : 0;
        if (pid <= 0)
            return false;
        QElapsedTimer waited;
        waited.start();
        while (::kill(pid, 0) == 0 && waited.elapsed() < 5000)
            QTest::qWait(20);
        return ::kill(pid, 0) != 0;
    }

    void readerStandsIn(bool on)
    {
        if (on)
            qputenv("QUILLMERE_ACCESS_READER", QFile::encodeName(silentReader_));
        else
            qunsetenv("QUILLMERE_ACCESS_READER");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        if (testsupport::pgAvailable()) {
            pg_ = testsupport::pgFixture(QStringLiteral("shop_pg.sql"));
            QVERIFY(execOn(pg_, "CREATE TABLE numbers AS SELECT i FROM generate_series(1, 500) i; "
                                "CREATE VIEW sleepy AS SELECT i FROM (SELECT pg_sleep(60)) s, "
                                "generate_series(1, 500) i"));
        }
        if (testsupport::mariadbAvailable()) {
            mariadb_ = testsupport::mariadbFixture(QStringLiteral("shop_mariadb.sql"));
            QVERIFY(execOn(mariadb_, "CREATE TABLE numbers (i INT PRIMARY KEY)"));
            QVERIFY(execOn(mariadb_, "INSERT INTO numbers SELECT seq FROM seq_1_to_500"));
            QVERIFY(execOn(mariadb_, "CREATE VIEW sleepy AS SELECT i FROM numbers WHERE SLEEP(60) = 0"));
        }
        // A view of 500^3 rows: its count and its sort take minutes.
        const QString script = testsupport::writeFixtureScript(
            dir_.path(), "slow.sql",
            "CREATE TABLE numbers (i INTEGER PRIMARY KEY);"
            "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 500) "
            "INSERT INTO numbers SELECT x FROM c;"
            "CREATE VIEW slow AS SELECT a.i * 250000 + b.i * 500 + c.i AS i "
            "FROM numbers a, numbers b, numbers c;");
        sqlite_ = testsupport::sqliteFixture(script, dir_.path());
        QVERIFY(!sqlite_.isEmpty());
        const QString copy = dir_.filePath("indexTestV2003.mdb");
        QVERIFY(QFile::copy(QStringLiteral(QUILLMERE_FIXTURES_DIR "/access/indexTestV2003.mdb"), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
        access_ = QStringLiteral("DRIVER={MDBTools};DBQ=%1;").arg(copy);
        silentReader_ = dir_.filePath("silent_reader.sh");
        readerPid_ = dir_.filePath("reader.pid");
        QFile reader(silentReader_);
        QVERIFY(reader.open(QIODevice::WriteOnly));
        // The catalogue is read as usual; the rows never come.
        reader.write(QStringLiteral("#!/bin/sh\n[ \"$1\" = --table ] || exec '%1' \"$@\"\necho $$ > '%2'\n"
                                    "exec sleep 60\n")
                         .arg(platform::ado::accessReaderProgram(), readerPid_)
                         .toUtf8());
        reader.close();
        QVERIFY(reader.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }

    // The work and the next action: a sort or an Open of a view that sleeps or takes
    // minutes, a query held by another client's table lock, an Access
    // table whose reader never answers.
    void cancelWithinTwoSeconds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("said");
        QTest::addColumn<QString>("next");
        QTest::addColumn<QString>("nextCount");
        QTest::newRow("PostgreSQL, sort") << "PostgreSQL"
                                          << "sleepy"
                                          << "c_srt_0"
                                          << "Sort cancelled; the grid is left empty."
                                          << "numbers"
                                          << "500";
        QTest::newRow("MariaDB, sort") << "MariaDB"
                                       << "sleepy"
                                       << "c_srt_0"
                                       << "Sort cancelled; the grid is left empty."
                                       << "numbers"
                                       << "500";
        QTest::newRow("MariaDB, table locked by another client") << "MariaDB"
                                                                 << "numbers"
                                                                 << "Command2"
                                                                 << "Open cancelled; the grid is left empty."
                                                                 << "numbers"
                                                                 << "500";
        QTest::newRow("SQLite, sort") << "SQLite"
                                      << "slow"
                                      << "c_srt_1"
                                      << "Sort cancelled; the grid is left empty."
                                      << "numbers"
                                      << "500";
        QTest::newRow("SQLite, open") << "SQLite"
                                      << "slow"
                                      << "Command2"
                                      << "Open cancelled; the grid is left empty."
                                      << "numbers"
                                      << "500";
        QTest::newRow("Access, open") << "Access"
                                      << "Table1"
                                      << "Command2"
                                      << "Open cancelled; the grid is left empty."
                                      << "Table1"
                                      << "4";
    }
    void cancelWithinTwoSeconds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QFETCH(QString, button);
        QFETCH(QString, said);
        QFETCH(QString, next);
        QFETCH(QString, nextCount);
        if (!have(kind))
            QSKIP("no server of this kind here");
        Browser b;
        QVERIFY(b.start(cnx(kind)));
        // Another client holds the table for writing: MariaDB would have the query wait a day.
        platform::ado::Connection holder;
        if (QTest::currentDataTag() == QStringLiteral("MariaDB, table locked by another client")) {
            platform::ado::Recordset none;
            QVERIFY(holder.open(mariadb_).ok);
            QVERIFY(holder.query("LOCK TABLES numbers WRITE", &none).ok);
        }
        QFile::remove(readerPid_);
        readerStandsIn(kind == "Access");
        const auto restore = qScopeGuard([this] { readerStandsIn(false); });
        b.choose(table);
        b.ui->c->setText(QStringLiteral("i"));
        const qint64 took = b.cancelOnceShown(b.page->findChild<QPushButton*>(button));
        QVERIFY(took >= 0);
        qInfo("%s: from Cancel to a live window %lld ms", qPrintable(kind), took);
        QVERIFY2(took < kLiveWithinMs, qPrintable(QString::number(took)));
        QCOMPARE(b.bar->currentMessage(), said);
        QVERIFY(!b.busy());
        QVERIFY2(b.fixture.messages.isEmpty(), qPrintable(b.fixture.messages.join('|')));
        if (kind == "PostgreSQL" || kind == "MariaDB")
            QTRY_COMPARE(runningOnServer(kind, cnx(kind)), QStringLiteral("0"));
        if (kind == "Access")
            QVERIFY(readerEnded());
        holder.close();
        readerStandsIn(false);
        // The next action runs as usual.
        b.choose(next);
        QTest::mouseClick(b.ui->Command2, Qt::LeftButton);
        QCOMPARE(b.ui->nr->text(), nextCount);
        QCOMPARE(b.ui->ss2->model()->rowCount(), nextCount.toInt());
    }

    // A server frozen in the middle of a sort takes no request to stop: the connection is
    // given up within the time, and the next action, once the server answers again, runs
    // on a new one.
    void frozenServerGivesUpItsConnection()
    {
        testsupport::PausablePg server;
        if (!server.isRunning())
            QSKIP("no PostgreSQL server can be started here");
        const QString pg = testsupport::pgFixture(QStringLiteral("shop_pg.sql"));
        QVERIFY(execOn(pg, "CREATE TABLE numbers AS SELECT i FROM generate_series(1, 500) i"));
        Browser b;
        QVERIFY(b.start(pg));
        b.choose("numbers");
        QTest::mouseClick(b.ui->Command2, Qt::LeftButton);
        QCOMPARE(b.ui->nr->text(), QStringLiteral("500"));
        b.ui->c->setText(QStringLiteral("i"));
        server.pause();
        const qint64 took = b.cancelOnceShown(b.ui->c_srt[0]);
        server.resume();
        QVERIFY(took >= 0);
        qInfo("PostgreSQL, frozen: from Cancel to a live window %lld ms", took);
        QVERIFY2(took < kLiveWithinMs, qPrintable(QString::number(took)));
        QCOMPARE(b.bar->currentMessage(), QStringLiteral("Sort cancelled; the grid is left empty."));
        QVERIFY(!b.busy());
        QVERIFY2(b.fixture.messages.isEmpty(), qPrintable(b.fixture.messages.join('|')));
        QTest::mouseClick(b.ui->Command2, Qt::LeftButton);
        QCOMPARE(b.ui->nr->text(), QStringLiteral("500"));
        QCOMPARE(b.ui->ss2->model()->rowCount(), 500);
    }

    // A click on another browser button, or Connect, while the action stops is not lost:
    // it is said to follow, and acts once the action has stopped.
    void clicksDuringCancelFollow_data()
    {
        QTest::addColumn<bool>("connect");
        QTest::newRow("Open Table") << false;
        QTest::newRow("Connect") << true;
    }
    void clicksDuringCancelFollow()
    {
        QFETCH(bool, connect);
        if (!have("MariaDB"))
            QSKIP("no MariaDB server here");
        Browser b;
        QVERIFY(b.start(mariadb_));
        b.choose("sleepy");
        b.ui->c->setText(QStringLiteral("i"));
        QStringList said;
        QObject::connect(b.bar, &QStatusBar::messageChanged, b.bar,
                         [&](const QString& text) { said << text; });
        bool cancelled = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (cancelled || b.strip()->isHidden())
                return;
            cancelled = true;
            QTest::mouseClick(b.cancel(), Qt::LeftButton);
            if (connect) {
                b.ui->t->clear();
                b.fixture.find<QPushButton>(QStringLiteral("Command13"))->click();
            } else {
                b.choose("numbers");
                QTest::mouseClick(b.ui->Command2, Qt::LeftButton);
            }
        });
        poll.start(20);
        QTest::mouseClick(b.ui->c_srt[0], Qt::LeftButton);
        poll.stop();
        QVERIFY(cancelled);
        QVERIFY2(said.contains("Cancelling: what you asked for follows once the last action has stopped."),
                 qPrintable(said.join('|')));
        if (connect) {
            // Connected again: the catalogue read filled the table list anew.
            QTRY_VERIFY(!b.ui->t->findItems("numbers", Qt::MatchExactly).isEmpty());
            QVERIFY(b.fixture.window().connection().connected());
        } else {
            QTRY_COMPARE(b.ui->nr->text(), QStringLiteral("500"));
            QCOMPARE(b.ui->ss2->model()->rowCount(), 500);
        }
        QTRY_VERIFY(!b.busy());
        QVERIFY2(b.fixture.messages.isEmpty(), qPrintable(b.fixture.messages.join('|')));
    }

    // Closing the window while the work runs ends the process, and what it held with it.
    void closeWhileWorking_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("table");
        QTest::addColumn<QString>("button");
        QTest::newRow("PostgreSQL, sort") << "PostgreSQL"
                                          << "sleepy"
                                          << "c_srt_0";
        QTest::newRow("MariaDB, sort") << "MariaDB"
                                       << "sleepy"
                                       << "c_srt_0";
        QTest::newRow("SQLite, open") << "SQLite"
                                      << "slow"
                                      << "Command2";
        QTest::newRow("Access, open") << "Access"
                                      << "Table1"
                                      << "Command2";
    }
    void closeWhileWorking()
    {
        QFETCH(QString, kind);
        QFETCH(QString, table);
        QFETCH(QString, button);
        if (!have(kind))
            QSKIP("no server of this kind here");
        QFile::remove(readerPid_);
        testsupport::TempHome home;
        QProcessEnvironment environment;
        environment.insert(QString::fromLatin1(kCloseVariable), cnx(kind));
        environment.insert("QUILLMERE_TEST_CLOSE_TABLE", table);
        environment.insert("QUILLMERE_TEST_CLOSE_BUTTON", button);
        if (kind == "Access")
            environment.insert("QUILLMERE_ACCESS_READER", silentReader_);
        QString why;
        const qint64 took = closeToEndMs(environment, 60000, &why);
        QVERIFY2(took >= 0, qPrintable(why));
        qInfo("%s: from the window's close to the process's end %lld ms", qPrintable(kind), took);
        QVERIFY2(took < kEndedWithinMs, qPrintable(QString::number(took)));
        if (kind == "SQLite") {
            // The read lock went with the process: another program writes at once.
            QVERIFY(execOn(sqlite_, "INSERT INTO numbers VALUES (1000)"));
            QVERIFY(execOn(sqlite_, "DELETE FROM numbers WHERE i = 1000"));
        }
        if (kind == "PostgreSQL" || kind == "MariaDB")
            QTRY_COMPARE_WITH_TIMEOUT(runningOnServer(kind, cnx(kind)), QStringLiteral("0"), 10000);
        if (kind == "Access")
            QVERIFY(readerEnded());
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kCloseVariable))
        return closeWhileWorking(argc, argv);
    QApplication application(argc, argv);
    CancelEachKindTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_cancel_each_kind.moc"
