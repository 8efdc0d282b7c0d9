#include "platform/yielding_call.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

using namespace platform;
using namespace std::chrono_literals;

class YieldingCallTest : public QObject
{
    Q_OBJECT
private slots:
    void runsOffTheCallingThreadAndReturnsAfterTheCall()
    {
        std::thread::id ranOn;
        int value = 0;
        QVERIFY(runWhileYielding([&] {
            ranOn = std::this_thread::get_id();
            value = 42;
        }));
        QCOMPARE(value, 42);
        QVERIFY(ranOn != std::this_thread::get_id());
    }

    // The point of it all: a timer keeps firing while the call blocks. The call waits for
    // the ticks, so it can only end by them (or, if none come, after a minute).
    void eventsAreHandledDuringTheWait()
    {
        auto ticks = std::make_shared<std::atomic<int>>(0);
        QTimer timer;
        connect(&timer, &QTimer::timeout, [ticks] { ++*ticks; });
        timer.start(20);
        QVERIFY(runWhileYielding([ticks] {
            for (int waited = 0; *ticks < 5 && waited < 60000; waited += 5)
                std::this_thread::sleep_for(5ms);
        }));
        QVERIFY2(*ticks >= 5, qPrintable(QString::number(*ticks)));
    }

    // A call made from an event handled during a wait queues behind the one in progress:
    // the two never overlap, and both finish.
    void callFromAnEventDuringAWaitRunsAfterTheOuterCall()
    {
        std::atomic<int> running{0};
        std::atomic<bool> overlapped{false};
        const auto slowCall = [&] {
            if (++running > 1)
                overlapped = true;
            std::this_thread::sleep_for(100ms);
            --running;
        };
        bool innerDone = false;
        QTimer::singleShot(20, [&] { innerDone = runWhileYielding(slowCall); });
        QVERIFY(runWhileYielding(slowCall));
        QTRY_VERIFY(innerDone);
        QVERIFY(!overlapped);
    }

    // A call that outlasts its limit is left behind; the wait returns at the limit, and
    // the next call runs at once on a fresh worker instead of queuing behind it.
    void limitPassedLeavesTheCallBehind()
    {
        auto release = std::make_shared<std::atomic<bool>>(false);
        auto finished = std::make_shared<std::atomic<bool>>(false);
        QElapsedTimer clock;
        clock.start();
        const bool returned = runWhileYielding(
            [release, finished] {
                while (!*release)
                    std::this_thread::sleep_for(5ms);
                *finished = true;
            },
            100ms);
        // The call never ends by itself, so any return is one at the limit; the bound above
        // leaves room for a busy machine.
        QVERIFY(!returned);
        QVERIFY2(clock.elapsed() >= 100 && clock.elapsed() < 10000,
                 qPrintable(QString::number(clock.elapsed())));

        // Queued behind the call still held, the next one would wait out its whole limit.
        bool next = false;
        QVERIFY(runWhileYielding([&] { next = true; }, 60000ms));
        QVERIFY(next);
        QVERIFY(!*finished);

        // The call left behind still ends normally once it can.
        *release = true;
        QTRY_VERIFY(*finished);
    }

    // A wait stopped by its caller (a Cancel clicked during it) returns at the next pass of
    // the event loop and leaves the call behind, which still ends normally; the next call
    // runs at once.
    void stopLeavesTheCallBehind()
    {
        auto release = std::make_shared<std::atomic<bool>>(false);
        auto finished = std::make_shared<std::atomic<bool>>(false);
        bool cancelled = false;
        QTimer::singleShot(0, [&] { cancelled = true; });
        const bool returned = runWhileYielding(
            [release, finished] {
                while (!*release)
                    std::this_thread::sleep_for(5ms);
                *finished = true;
            },
            kNoTimeLimit, [&] { return cancelled; });
        QVERIFY(!returned);
        QVERIFY(!*finished);
        QVERIFY(callsLeftBehind());
        bool next = false;
        QVERIFY(runWhileYielding([&] { next = true; }));
        QVERIFY(next);
        *release = true;
        QTRY_VERIFY(*finished);
        QTRY_VERIFY(!callsLeftBehind());
    }

    void limitNotReachedReportsTheCallDone()
    {
        auto done = std::make_shared<bool>(false);
        QVERIFY(runWhileYielding(
            [done] {
                std::this_thread::sleep_for(30ms);
                *done = true;
            },
            60000ms));
        QVERIFY(*done);
    }
};

QTEST_GUILESS_MAIN(YieldingCallTest)
#include "test_yielding_call.moc"
