// The Data Browser on a large Access table (the million rows of the large sample, unpacked
// into a temporary folder) through the real window and the real reader: the window stays
// live while the table opens, is filtered and range-searched, and a read that fails in the
// middle of a sort (the reader killed, the file cut short) names the file and what happened,
// with no count beside rows that were not read.

#include "app/browser_window.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>

#include <atomic>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace
{

// The longest the window's thread may go without handling its events.
constexpr qint64 kLongestGapMs = 250;

// The readers of Access files this process started, by their ids.
QList<pid_t> readersStarted()
{
    QList<pid_t> readers;
    QDirIterator processes(QStringLiteral("/proc"), QDir::Dirs | QDir::NoDotAndDotDot);
    while (processes.hasNext()) {
        const QString folder = processes.next();
        bool number = false;
        const pid_t pid = pid_t(QFileInfo(folder).fileName().toInt(&number));
        QFile stat(folder + QStringLiteral("/stat"));
        if (!number || !stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...
        const QByteArray line = stat.readAll();
        const qsizetype nameEnd = line.lastIndexOf(')');
        const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
        if (fields.size() > 1 && fields[1].toInt() == getpid() &&
            line.mid(line.indexOf('(') + 1, nameEnd - line.indexOf('(') - 1).startsWith("quillmere-acces"))
            readers.append(pid);
    }
    return readers;
}

// The longest gap between the ticks of a timer on the window's thread while `action` runs,
// and the longest a thread of its own overslept a short sleep meanwhile: the machine's load.
struct Gaps {
    qint64 window = 0, machine = 0;
};

Gaps gapsDuring(const std::function<void()>& action)
{
    Gaps gaps;
    QElapsedTimer sinceTick;
    sinceTick.start();
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout,
                     [&] { gaps.window = std::max(gaps.window, sinceTick.restart()); });
    std::atomic<bool> done = false;
    std::atomic<qint64> overslept = 0;
    std::thread probe([&] {
        while (!done) {
            QElapsedTimer slept;
            slept.start();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            overslept = std::max<qint64>(overslept, slept.elapsed() - 10);
        }
    });
    ticks.start(10);
    action();
    gaps.window = std::max(gaps.window, sinceTick.elapsed());
    ticks.stop();
    done = true;
    probe.join();
    gaps.machine = overslept;
    return gaps;
}

} // namespace

class AccessLargeTest : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase()
    {
        const QString packed = QStringLiteral(QUILLMERE_LARGE_ACCESS_SAMPLE);
        if (!QFile::exists(packed))
            QSKIP(qPrintable("the large Access sample is not at " + packed +
                             " (set QUILLMERE_LARGE_ACCESS_SAMPLE when configuring)"));
        QVERIFY(dir.isValid());
        sample = dir.filePath(QStringLiteral("wide1000000.mdb"));
        QProcess xz;
        xz.setStandardOutputFile(sample);
        xz.start(QStringLiteral("xz"), {QStringLiteral("-dc"), packed});
        QVERIFY(xz.waitForFinished(120000) && xz.exitCode() == 0);
    }

    void init()
    {
        // Each case has a copy of its own: some change it.
        path = dir.filePath(QStringLiteral("wide.mdb"));
        QFile::remove(path);
        QVERIFY(QFile::copy(sample, path));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        b.emplace();
        QVERIFY(b->connectTo(QStringLiteral("Provider=Microsoft.Jet.OLEDB.4.0;Data Source=") + path));
        b->choose(QStringLiteral("Wide"));
    }
    void cleanup() { b.reset(); }

    // Opening the table, a filter and a range search over a million rows (each counted too)
    // leave the window's thread free to handle its events: no gap over a quarter second.
    void windowStaysLive_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("rows");
        QTest::newRow("open") << "open"
                              << "1000000";
        QTest::newRow("filter") << "equal"
                                << "1";
        QTest::newRow("range search") << "range"
                                      << "398001";
    }
    void windowStaysLive()
    {
        QFETCH(QString, action);
        QFETCH(QString, rows);
        if (action != "open") {
            QTest::mouseClick(b->ui->Command2, Qt::LeftButton);
            QCOMPARE(b->ui->nr->text(), QString("1000000"));
            b->page->ss2_pick_column(2);
            QCOMPARE(b->ui->c->text(), QString("C2"));
        }
        const Gaps gaps = gapsDuring([&] {
            if (action == "open") {
                QTest::mouseClick(b->ui->Command2, Qt::LeftButton);
            } else if (action == "equal") {
                b->ui->s1[3]->setChecked(true);
                b->ui->v->setText("500002");
                QTest::mouseClick(b->ui->Command7, Qt::LeftButton);
            } else {
                b->ui->sfr->setText("1000");
                b->ui->sto->setText("200000");
                QTest::mouseClick(b->ui->Command10, Qt::LeftButton);
            }
        });
        QCOMPARE(b->bar->currentMessage(), QString());
        QCOMPARE(b->ui->nr->text(), rows);
        QVERIFY(b->ui->ss2->model()->rowCount() > 0);
        // A machine so loaded that a thread of the test waited as long is no measure.
        if (gaps.window >= kLongestGapMs && gaps.machine >= kLongestGapMs / 2)
            QSKIP(qPrintable(QStringLiteral("the machine held a thread for %1 ms").arg(gaps.machine)));
        QVERIFY2(gaps.window < kLongestGapMs,
                 qPrintable(QStringLiteral("the window waited %1 ms at once (the "
                                           "machine held a thread %2 ms)")
                                .arg(gaps.window)
                                .arg(gaps.machine)));
    }

    // A sort whose read fails midway leaves the grid empty and Records Count empty, and the
    // status bar names the file and what happened; the table opened again says so too.
    void sortFailsMidway_data()
    {
        QTest::addColumn<QString>("how"); // killed, cut
        QTest::addColumn<QString>("reason");
        QTest::newRow("the reader killed") << "killed"
                                           << "crash";
        QTest::newRow("the file cut short") << "cut"
                                            << "cut short";
    }
    void sortFailsMidway()
    {
        QFETCH(QString, how);
        QFETCH(QString, reason);
        QTest::mouseClick(b->ui->Command2, Qt::LeftButton);
        QCOMPARE(b->ui->nr->text(), QString("1000000"));
        b->page->ss2_pick_column(1);
        bool struck = false;
        // Once the sort's reader has read for a while.
        QTimer strike;
        strike.setSingleShot(true);
        connect(&strike, &QTimer::timeout, [&] {
            if (how == "killed") {
                for (const pid_t reader : readersStarted())
                    struck = ::kill(reader, SIGKILL) == 0 || struck;
            } else {
                struck = QFile::resize(path, QFileInfo(path).size() / 2);
            }
        });
        strike.start(700);
        QTest::mouseClick(b->ui->c_srt[1], Qt::LeftButton);
        QVERIFY(struck);
        const QString message = b->bar->currentMessage();
        QVERIFY2(message.contains(path) && message.contains(reason), qPrintable(message));
        QCOMPARE(b->ui->ss2->model()->rowCount(), 0);
        QCOMPARE(b->ui->nr->text(), QString());
        if (how != "cut")
            return;
        // Opened again, the first rows show as far as they read, without a count.
        QTest::mouseClick(b->ui->Command2, Qt::LeftButton);
        const QString again = b->bar->currentMessage();
        QVERIFY2(again.contains(path) && again.contains(reason), qPrintable(again));
        QCOMPARE(b->ui->nr->text(), QString());
    }

private:
    QTemporaryDir dir;
    QString sample, path;
    std::optional<BrowserWindow> b;
};

QTEST_MAIN(AccessLargeTest)
#include "test_access_large.moc"
