// A PostgreSQL server that freezes during Connect, after the login: Connect gives up at
// its limit with a message, a new Connect gives up the one that waits, and a window closed
// meanwhile ends the program. The server is reached through a proxy of the test's own that
// forwards the login and nothing after it. An Access file whose catalogue read does not end
// is given up by a new Connect the same way.

#include "app/main_window.h"
#include "app/program.h"
#include "closing_child.h"
#include "platform/ado/access_helper.h"
#include "support/fixture_db.h"
#include "support/loopback_listener.h"
#include "support/page_controls.h"
#include "support/temp_home.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{

// The stated limit of a Connect, and the room a loaded machine may take past it.
constexpr qint64 kConnectLimitMs = 15000;
constexpr qint64 kLeewayMs = 3000;

// A loopback proxy to a PostgreSQL server that forwards both ways until the server says it
// is ready for the first query (the login is over), then forwards nothing more and answers
// nothing: a server frozen just after the login.
class FreezingProxy
{
public:
    explicit FreezingProxy(quint16 target) : target_(target), listener_(testsupport::listenOnLoopback(&port_))
    {
        thread_ = std::thread([this] { run(); });
    }
    ~FreezingProxy()
    {
        stop_ = true;
        thread_.join();
        for (const Pair& pair : pairs_) {
            ::close(pair.client);
            ::close(pair.server);
        }
        ::close(listener_);
    }
    quint16 port() const { return port_; }
    // Connections whose login went through and that were frozen since.
    int frozen() const { return frozen_; }

private:
    struct Pair {
        int client = -1, server = -1;
        bool frozen = false;
        int matched = 0; // bytes of the ready message seen so far
    };

    void run()
    {
        while (!stop_) {
            std::vector<pollfd> fds{{listener_, POLLIN, 0}};
            for (const Pair& pair : pairs_) {
                if (!pair.frozen) {
                    fds.push_back({pair.client, POLLIN, 0});
                    fds.push_back({pair.server, POLLIN, 0});
                }
            }
            if (::poll(fds.data(), fds.size(), 50) <= 0)
                continue;
            if (fds[0].revents & POLLIN)
                accept();
            std::size_t at = 1;
            for (Pair& pair : pairs_) {
                if (pair.frozen)
                    continue;
                if (fds[at].revents & (POLLIN | POLLHUP))
                    forward(pair, pair.client, pair.server, false);
                if (fds[at + 1].revents & (POLLIN | POLLHUP))
                    forward(pair, pair.server, pair.client, true);
                at += 2;
            }
        }
    }

    void accept()
    {
        Pair pair;
        pair.client = ::accept(listener_, nullptr, nullptr);
        pair.server = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(target_);
        if (pair.client < 0 ||
            ::connect(pair.server, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
            ::close(pair.client);
            ::close(pair.server);
            return;
        }
        pairs_.push_back(pair);
    }

    // Passes on what `from` sent; from the server, up to the end of its first ReadyForQuery
    // message ('Z', length 5, status), after which the pair is frozen.
    void forward(Pair& pair, int from, int to, bool fromServer)
    {
        static constexpr char kReady[] = {'Z', 0, 0, 0, 5};
        char buffer[16384];
        const ssize_t n = ::read(from, buffer, sizeof buffer);
        if (n <= 0) {
            pair.frozen = true; // closed: nothing more to pass on
            return;
        }
        ssize_t passed = n;
        if (fromServer) {
            for (ssize_t i = 0; i < n; ++i) {
                if (pair.matched == int(sizeof kReady)) {
                    passed = i + 1; // the status byte ends the message
                    pair.frozen = true;
                    ++frozen_;
                    break;
                }
                pair.matched =
                    buffer[i] == kReady[pair.matched] ? pair.matched + 1 : (buffer[i] == 'Z' ? 1 : 0);
            }
        }
        for (ssize_t sent = 0; sent < passed;) {
            const ssize_t w = ::send(to, buffer + sent, size_t(passed - sent), MSG_NOSIGNAL);
            if (w <= 0)
                return;
            sent += w;
        }
    }

    quint16 target_;
    quint16 port_ = 0;
    int listener_ = -1;
    std::atomic<bool> stop_{false};
    std::atomic<int> frozen_{0};
    std::vector<Pair> pairs_;
    std::thread thread_;
};

QString throughPort(const QString& cnx, quint16 port)
{
    QString through = cnx;
    through.replace(QRegularExpression(QStringLiteral("Port=\\d+")), QStringLiteral("Port=%1").arg(port));
    return through;
}

constexpr char kCloseVariable[] = "QUILLMERE_TEST_FROZEN_CNX";

// The child of closeWhileConnectWaits: Connect through the proxy, then close the window by
// its frame once the wait has lasted a second, printing the time it closed it.
int closeWhileConnectWaits(int argc, char** argv)
{
    QApplication application(argc, argv);
    app::Program program;
    program.start();
    app::MainWindow& w = *program.window();
    w.show();
    const testsupport::ConnectionPageControls cp(&w);
    cp.ocnx->setEditText(qEnvironmentVariable(kCloseVariable));
    QTimer::singleShot(0, &w, [&] { cp.Command13->click(); });
    QTimer::singleShot(1000, &w, [&] {
        sayClosing();
        w.close();
    });
    program.afterEventLoop(application.exec());
    return 3; // the event loop returned: the close did not end the program at once
}

} // namespace

class FrozenConnectTest : public QObject
{
    Q_OBJECT

    QString pg_;
    quint16 pgPort_ = 0;
    QStringList messages_;

    struct Window {
        testsupport::TempHome home;
        app::Program program;
        explicit Window(QStringList* messages)
        {
            program.session().messages().setSink([messages](const QString& text) { messages->append(text); });
            program.setEndStep([] {});
            program.start();
        }
        app::MainWindow& w() { return *program.window(); }
        void connect(const QString& cnx)
        {
            const testsupport::ConnectionPageControls cp(&w());
            cp.ocnx->setEditText(cnx);
            cp.Command13->click();
        }
    };

private slots:
    void initTestCase()
    {
        if (!testsupport::pgAvailable())
            return;
        pg_ = testsupport::pgFixture(QStringLiteral("shop_pg.sql"));
        QVERIFY(!pg_.isEmpty());
        pgPort_ = quint16(qEnvironmentVariableIntValue("QUILLMERE_PG_PORT"));
        QVERIFY(pgPort_ != 0);
    }
    void init()
    {
        messages_.clear();
        if (pg_.isEmpty() && QByteArray(QTest::currentTestFunction()) != "newConnectGivesUpAStuckAccessOne")
            QSKIP("no PostgreSQL test server");
    }

    // Connect gives up at its limit with a message naming it; the window is free again.
    void connectGivesUpAfterTheLogin()
    {
        FreezingProxy proxy(pgPort_);
        QVERIFY(proxy.port() != 0);
        Window window(&messages_);
        QElapsedTimer clock;
        clock.start();
        window.connect(throughPort(pg_, proxy.port()));
        const qint64 took = clock.elapsed();
        qInfo("Connect through a server frozen after the login ended after %lld ms", took);
        QVERIFY(proxy.frozen() > 0);
        QVERIFY2(took >= kConnectLimitMs - 1000 && took < kConnectLimitMs + kLeewayMs,
                 qPrintable(QString::number(took)));
        QCOMPARE(messages_.size(), 1);
        QVERIFY2(messages_[0].startsWith("Connection not opened") &&
                     messages_[0].contains("the server did not answer within 15 s"),
                 qPrintable(messages_[0]));
        QVERIFY(!window.program.session().runGuard().busy());
        QVERIFY(!window.w().connection().connected());
    }

private:
    // A second Connect, to `answering`, a second after one to `stuck`: it gives up the one
    // that waits and connects at once; the first says nothing.
    void secondConnectGivesUpTheFirst(const QString& stuck, const QString& answering)
    {
        Window window(&messages_);
        QElapsedTimer clock;
        QTimer::singleShot(1000, &window.w(), [&] {
            clock.start();
            window.connect(answering);
        });
        window.connect(stuck);
        QTRY_VERIFY_WITH_TIMEOUT(clock.isValid() && window.w().connection().connected(), 10000);
        const qint64 took = clock.elapsed();
        qInfo("The second Connect was connected %lld ms after its click", took);
        QVERIFY2(took < kLeewayMs, qPrintable(QString::number(took)));
        QTRY_VERIFY(!window.program.session().runGuard().busy());
        QCOMPARE(window.w().connection().string(), answering);
        QVERIFY2(messages_.isEmpty(), qPrintable(messages_.join('|')));
        // The catalogue of the second was read: its tables are offered.
        QVERIFY(testsupport::VbPageControls(&window.w()).tdn->count() > 0);
    }

private slots:
    // A server frozen after the login.
    void newConnectGivesUpAStuckOne()
    {
        FreezingProxy proxy(pgPort_);
        secondConnectGivesUpTheFirst(throughPort(pg_, proxy.port()), pg_);
    }

    // An Access file whose reader takes the request and answers nothing.
    void newConnectGivesUpAStuckAccessOne()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString sqlite = testsupport::sqliteFixture(QStringLiteral("shop_sqlite.sql"), dir.path());
        QVERIFY(!sqlite.isEmpty());
        const QString copy = dir.filePath("indexTestV2003.mdb");
        QVERIFY(QFile::copy(QStringLiteral(QUILLMERE_FIXTURES_DIR "/access/indexTestV2003.mdb"), copy));
        const QString silentReader = dir.filePath("silent_reader.sh");
        QFile reader(silentReader);
        QVERIFY(reader.open(QIODevice::WriteOnly));
        reader.write("#!/bin/sh\nexec sleep 60\n");
        reader.close();
        QVERIFY(reader.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        qputenv("QUILLMERE_ACCESS_READER", QFile::encodeName(silentReader));
        const auto restore = qScopeGuard([] { qunsetenv("QUILLMERE_ACCESS_READER"); });
        secondConnectGivesUpTheFirst(QStringLiteral("DRIVER={MDBTools};DBQ=%1;").arg(copy), sqlite);
    }

    // Closing the window while Connect waits ends the program.
    void closeWhileConnectWaits()
    {
        FreezingProxy proxy(pgPort_);
        testsupport::TempHome home;
        QProcessEnvironment environment;
        environment.insert(QString::fromLatin1(kCloseVariable), throughPort(pg_, proxy.port()));
        QString why;
        const qint64 took = closeToEndMs(environment, 30000, &why);
        QVERIFY2(took >= 0, qPrintable(why));
        qInfo("From the window's close to the process's end %lld ms", took);
        QVERIFY2(took < 5000, qPrintable(QString::number(took)));
        QVERIFY(proxy.frozen() > 0);
    }
};

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsSet(kCloseVariable))
        return closeWhileConnectWaits(argc, argv);
    QApplication application(argc, argv);
    FrozenConnectTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_frozen_connect.moc"
