/*
 * Checks when a response timer fires, using real waits against a short interval. The fixture notes
 * the arrival time of each timeout; a test switches the timer on or off, lets events run with
 * QTest::qWait and then reads the list.
 */
#include "toolkit/ResponseTimer.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

using namespace korvala;

namespace {

constexpr int interval = 60;

// Records when each timeout came, in ms since the fixture started.
class Timer : public ::testing::Test {
protected:
    void SetUp() override
    {
        timer.setInterval(interval);
        clock.start();
        // The clock starts before a test enables the timer, so a recorded time is at least the
        // time since enabling.
        QObject::connect(&timer, &ResponseTimer::timeout, [this] { fired.push_back(clock.elapsed()); });
    }
    ResponseTimer timer;
    QElapsedTimer clock;
    std::vector<qint64> fired;
};

TEST(ResponseTimer, StartsDisabledWithFiveSeconds)
{
    ResponseTimer timer;
    EXPECT_FALSE(timer.isEnabled());
    EXPECT_EQ(timer.interval(), 5000);
}

TEST_F(Timer, FiresAfterAFullIntervalAndRepeats)
{
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isEnabled());
    // 210 ms in all: timeouts are due at 60, 120 and 180.
    QTest::qWait(3 * interval + 30);
    ASSERT_GE(fired.size(), 3u);
    // A precise timer never fires early; repeats keep to the schedule of the first start.
    for (std::size_t i = 0; i < fired.size(); ++i)
        EXPECT_GE(fired[i], static_cast<qint64>(i + 1) * interval) << "timeout " << i;
}

TEST_F(Timer, EnablingAnEnabledTimerDoesNotRestartIt)
{
    timer.setEnabled(true);
    QTest::qWait(interval / 2);
    timer.setEnabled(true);
    // The test ends its wait at about 80 ms; a restart at 30 would have moved the timeout from 60
    // to 90.
    QTest::qWait(interval / 2 + 20);
    ASSERT_FALSE(fired.empty()) << "a restart would have pushed the timeout back";
    EXPECT_LT(fired[0], interval + interval / 2);
}

TEST_F(Timer, DisablingCancelsAndEnablingStartsAFreshInterval)
{
    timer.setEnabled(true);
    QTest::qWait(interval / 2);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isEnabled());
    QTest::qWait(interval);
    EXPECT_TRUE(fired.empty());

    const qint64 enabledAt = clock.elapsed();
    timer.setEnabled(true);
    QTest::qWait(interval + 30);
    // The 90 ms wait has room for one interval but not for two.
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_GE(fired[0] - enabledAt, interval);
}

} // namespace
