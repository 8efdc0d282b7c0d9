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

#include <csignal>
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

// How long the calling thread has waited for a processor while it could run, in ms (the
// kernel's scheduler statistics): the time a loaded machine takes from it.
qint64 waitedForProcessor()
{
    QFile stat(QStringLiteral("/proc/thread-self/schedstat"));
    if (!stat.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = stat.readAll().simplified().split(' ');
    return fields.size() > 1 ? fields[1].toLongLong() / 1000000 : 0;
}

// The longest gap between the ticks of a timer on the window's thread while `action` runs,
// and how much of that gap the thread spent waiting for a processor (the machine's load).
struct Gap {
    qint64 length = 0, waited = 0;
};

Gap longestGapDuring(const std::function<void()>& action)
{
    Gap longest;
    QElapsedTimer sinceTick;
    qint64 waitedBefore = waitedForProcessor();
    const auto tick = [&] {
        const qint64 length = sinceTick.restart(), waited = waitedForProcessor();
        if (length > longest.length)
            longest = {length, waited - waitedBefore};
        waitedBefore = waited;
    };
    QTimer ticks;
    QObject::connect(&ticks, &QTimer::timeout, tick);
    sinceTick.start();
    ticks.start(10);
    action();
    tick();
    return longest;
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
        const Gap gap = longestGapDuring([&] {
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
        const QString measured =
            QStringLiteral(
                "the window's thread went %1 ms without handling its events, %2 ms of them waiting "
                "for a processor")
                .arg(gap.length)
                .arg(gap.waited);
        qInfo("%s", qPrintable(measured));
        // A gap that the machine's load made long, not the program's work, is no measure.
        if (gap.length >= kLongestGapMs && gap.length - gap.waited < kLongestGapMs)
            QSKIP(qPrintable("a loaded machine: " + measured));
        QVERIFY2(gap.length < kLongestGapMs, qPrintable(measured));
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
