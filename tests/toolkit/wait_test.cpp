#include "toolkit/Wait.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <gtest/gtest.h>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <sys/resource.h>
#endif

using namespace korvala;

namespace {

// Counts the events it is sent.
class Receiver : public QObject {
public:
    int seen = 0;
    bool event(QEvent *e) override
    {
        // Other types keep QObject's own handling.
        if (e->type() != QEvent::User)
            return QObject::event(e);
        ++seen;
        return true;
    }
};

qint64 timed(int ms)
{
    QElapsedTimer clock;
    clock.start();
    Wait(ms);
    return clock.elapsed();
}

// The processor time this process has used so far, in milliseconds.
double cpuMs()
{
#ifdef Q_OS_WIN
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    const auto hundredNs = [](FILETIME t) { return (static_cast<quint64>(t.dwHighDateTime) << 32) | t.dwLowDateTime; };
    return static_cast<double>(hundredNs(kernel) + hundredNs(user)) / 10000.0;
#else
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long long us = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL
        + usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    return static_cast<double>(us) / 1000.0;
#endif
}

TEST(Wait, LastsAtLeastItsTimeAndNotMuchMore)
{
    const qint64 elapsed = timed(30);
    EXPECT_GE(elapsed, 30);
    EXPECT_LT(elapsed, 60);
}

TEST(Wait, HandlesEventsArrivingMeanwhile)
{
    Receiver receiver;
    bool timerRan = false;
    QTimer::singleShot(10, [&] { timerRan = true; });
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    Wait(30);
    EXPECT_TRUE(timerRan);
    EXPECT_EQ(receiver.seen, 1);
}

class NothingToWaitFor : public ::testing::TestWithParam<int> {};

TEST_P(NothingToWaitFor, ReturnsAtOnceHandlingNothing)
{
    Receiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    EXPECT_LT(timed(GetParam()), 5);
    EXPECT_EQ(receiver.seen, 0) << "the posted event must still be pending";
    // Delivers the event by hand, which proves that it was still queued and not lost.
    QCoreApplication::sendPostedEvents(&receiver);
    EXPECT_EQ(receiver.seen, 1);
}

// Zero and a negative time must behave alike.
INSTANTIATE_TEST_SUITE_P(Wait, NothingToWaitFor, ::testing::Values(0, -5));

// The nested waits begin at the outer wait's first pass (a zero timer), and the times are long
// against a busy machine's delays: a Wait that went on for its own time again after the inner
// one, or whose time stood still meanwhile, is late by 100 ms or more, far beyond them.
TEST(Wait, NestedLongerWaitHoldsTheOuterOneUntilItEnds)
{
    qint64 innerTook = 0;
    qint64 innerFrom = 0; // when the inner wait began, from the outer one's start
    QElapsedTimer sinceOuter;
    QTimer::singleShot(0, [&] {
        innerFrom = sinceOuter.elapsed();
        innerTook = timed(300);
    });
    sinceOuter.start();
    const qint64 outer = timed(200);
    EXPECT_GE(innerTook, 300);
    // Held until the inner wait's end; a millisecond for the two clocks' rounding.
    EXPECT_GE(outer + 1, innerFrom + innerTook);
    EXPECT_LT(outer, innerFrom + innerTook + 80)
        << "the outer wait goes on after the inner one, begun at " << innerFrom << " ms, took "
        << innerTook << " ms";
}

TEST(Wait, NestedShorterWaitDoesNotLengthenTheOuterOne)
{
    qint64 innerTook = 0;
    QTimer::singleShot(0, [&] { innerTook = timed(100); });
    const qint64 outer = timed(300);
    EXPECT_GE(innerTook, 100);
    EXPECT_GE(outer, 300);
    EXPECT_LT(outer, 380) << "the inner wait took " << innerTook << " ms";
}

TEST(Wait, SleepsBetweenEventsInsteadOfSpinning)
{
    const double before = cpuMs();
    Wait(200);
    // A loop that polled without sleeping would use close to the full 200 ms of processor time.
    EXPECT_LT(cpuMs() - before, 40.0);
}

TEST(Wait, PauseWithoutEventsHandlesNothing)
{
    Receiver receiver;
    QCoreApplication::postEvent(&receiver, new QEvent(QEvent::User));
    QElapsedTimer clock;
    clock.start();
    pauseWithoutEvents(20);
    EXPECT_GE(clock.elapsed(), 20);
    EXPECT_EQ(receiver.seen, 0);
    QCoreApplication::sendPostedEvents(&receiver);
}

// Abandoning is for good, so it runs in a process of its own.
TEST(WaitDeathTest, AbandonWaitsEndsRunningAndLaterWaits)
{
    // Makes googletest start the test program anew for the child instead of just forking, so the
    // statement runs in a fresh process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child's exit code carries the verdict: the first wait must end soon after the call at 20
    // ms, and the second must return almost at once.
    EXPECT_EXIT(
        {
            QTimer::singleShot(20, [] { abandonWaits(); });
            const qint64 running = timed(5000);
            const qint64 later = timed(5000);
            const bool ok = waitsAbandoned() && running < 1000 && later < 50;
            std::fprintf(stderr, "running %lld ms, later %lld ms\n", static_cast<long long>(running),
                         static_cast<long long>(later));
            std::exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(Wait, NotAbandonedUnlessAsked)
{
    EXPECT_FALSE(waitsAbandoned());
}

} // namespace
