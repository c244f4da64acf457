/*
 * Plans the sittings on the manual clock: each start is worked out from the very first one, so a
 * sitting that runs over does not shift those after it.
 */
#include "Sittings.h"

#include "driver/Session.h"
#include "server/Calendar.h"

namespace tw {

namespace {

using server::DAY_MS;
using server::HOUR_MS;

/// After the day's first.
constexpr std::array<int64_t, 3> STARTS{0, 5 * HOUR_MS, 12 * HOUR_MS};
constexpr int A_DAY = STARTS.size();

int64_t Now()
{
    return As<ManualClock>(Platform::Clock()).now;
}

} // namespace

Sittings::Sittings(Session& session) : session(session), firstStart(ManualClock().now), start(firstStart) {}

bool Sittings::TimeIsUp() const
{
    return Now() - start >= (finished == 0 ? HOUR_MS : HOUR_MS / 2);
}

void Sittings::Rest()
{
    // Must come before `start` moves, since PlayedMs counts from it.
    playedBefore = PlayedMs();
    ++finished;
    // After 4 sittings this gives 4 / 3 = 1 day and STARTS[1], so 29 hours after the first start.
    start = firstStart + finished / A_DAY * DAY_MS + STARTS[finished % A_DAY];
    const int64_t pause = start - Now();
    session.Quit();
    session.SkipTime(pause);
    session.Restart();
}

int Sittings::Day() const
{
    return finished / A_DAY + 1;
}

int64_t Sittings::PlayedMs() const
{
    return playedBefore + Now() - start;
}

} // namespace tw
