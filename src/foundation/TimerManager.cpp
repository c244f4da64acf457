/*
 * Runs one waiting routine per timer id and calls back once the server-corrected clock reaches the
 * end time. SetTimer stops the routine stored under an id before it starts the replacement, so the
 * replaced callback does not fire later.
 */
#include "foundation/TimerManager.h"

#include "core/Enum.h"
#include "engine/markup/Binder.h"
#include "foundation/UtcTime.h"
#include "platform/CrashReporter.h"
#include "platform/Platform.h"

#include <fmt/format.h>

namespace tw {

TW_ENUM_NAMES(TimerIDs, ENERGY_CHARGE, FREE_CARDPACK, CHAMP, EVENT_CHAMP, CHALLANGE, ATTENDANCE, FISHING_FESTA,
              RIVAL_MATCH, RECYCLING_GAME, FREE_GACHA)

TW_BEHAVIOUR(TimerManager, CachedBehaviour) {}

namespace {

void LeaveBreadcrumb(std::string_view step, TimerIDs id, int64_t endtime)
{
    Platform::CrashLog().Log(fmt::format("TimerManager::{}() - TimerIDs[{}] endtime[{}]", step, EnumName(id), endtime));
}

Routine Watch(TimerIDs id, int64_t endtime, Action onExpire)
{
    co_await NextFrame();
    // The clock is read anew at each check, so a later SetServerTime also shifts the moment of
    // expiry.
    co_await Until([endtime] { return UtcTime::NowMillis() >= endtime; });
    if (onExpire) onExpire();
    LeaveBreadcrumb("Timer", id, endtime);
}

} // namespace

void TimerManager::SetTimer(TimerIDs id, int64_t endtime, Action onExpire)
{
    timers[id].Stop();
    timers[id] = StartRoutine(Watch(id, endtime, std::move(onExpire)));
    LeaveBreadcrumb("SetTimer", id, endtime);
}

} // namespace tw
