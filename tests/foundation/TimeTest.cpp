/*
 * Checks the clock that follows the server, the spans computed from it and the timers that run by
 * it. The tests move Clock().now by hand; RunFor only lets frames pass, in which due timers are
 * run.
 */
#include "foundation/TimerManager.h"
#include "foundation/UtcTime.h"
#include "support/FakePlatformTest.h"

namespace tw {
namespace {

using ServerClock = FakePlatformTest;

TEST_F(ServerClock, FollowsTheServerWhateverTheDeviceSays)
{
    // Lies one millisecond before midnight UTC.
    const int64_t beforeMidnight = Clock().now - 12 * MILLIS_PER_HOUR - 1;
    Clock().utcOffset = 9 * MILLIS_PER_HOUR;
    EXPECT_EQ(UtcTime::ServerDay(), "");
    UtcTime::SetServerTime(beforeMidnight);
    // Half a second on, the time is past midnight, yet ServerDay keeps the day of the last server
    // time.
    Clock().now += 500;
    EXPECT_EQ(UtcTime::NowMillis(), beforeMidnight + 500);
    EXPECT_EQ(UtcTime::ServerDay(), "20260113");
    EXPECT_EQ(UtcTime::GetLocalDateTime(beforeMidnight).ToString("yyyy-MM-dd HH:mm:ss"), "2026-01-14 08:59:59");
}

TEST_F(ServerClock, ASpansComponentsAreCutTowardZero)
{
    const auto components = [](int64_t millis) {
        const TimeSpan span = UtcTime::GetRemainTimeSpan(UtcTime::NowMillis() + millis);
        return std::array{span.Days(), span.Hours(), span.Minutes(), span.Seconds()};
    };
    // 93,784,999 ms are 1 day, 2 hours, 3 minutes and 4.999 seconds, of which the fraction is
    // dropped. In the same way -1.5 s becomes -1 and not -2.
    EXPECT_EQ(components(93'784'999), (std::array{1, 2, 3, 4}));
    EXPECT_EQ(components(-1500), (std::array{0, 0, 0, -1}));
    // Subtracting the present time from the smallest value must not wrap round to a positive span.
    EXPECT_LT(UtcTime::GetRemainDay(INT64_MIN), 0);
}

TEST_F(ServerClock, ATimerRunsOnceAndReplacesTheEarlierOneOfItsId)
{
    auto& timers = Scene::Root().Add<Node>().Add<TimerManager>();
    std::string expired;
    timers.SetTimer(TimerIDs::ATTENDANCE, Clock().now + 10, [&] { expired += "replaced "; });
    timers.SetTimer(TimerIDs::ATTENDANCE, Clock().now + 20, [&] { expired += "due "; });
    // A due time in the past still waits for the next frame. The timer set under the same id from
    // inside the callback must outlive the one that is just ending.
    timers.SetTimer(TimerIDs::FREE_GACHA, 0, [&] {
        timers.SetTimer(TimerIDs::FREE_GACHA, 0, [&] { expired += "again "; });
        expired += "past ";
    });
    EXPECT_EQ(expired, "");
    // One millisecond short of the later timer; the replaced one would have been due at 10.
    Clock().now += 19;
    RunFor(0.1f);
    EXPECT_EQ(expired, "past again ");
    Clock().now += 1;
    RunFor(0.1f);
    EXPECT_EQ(expired, "past again due ");
}

} // namespace
} // namespace tw
