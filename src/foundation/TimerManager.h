#pragma once

#include "foundation/Singleton.h"

#include <cstdint>
#include <map>

namespace tw {

/// Tells the models when their times are up, whether or not a screen is showing them.
class TimerManager : public SingletonBehaviour<TimerManager> {
public:
    enum class TimerIDs {
        ENERGY_CHARGE,
        FREE_CARDPACK,
        CHAMP,
        EVENT_CHAMP,
        CHALLANGE,
        ATTENDANCE,
        FISHING_FESTA,
        RIVAL_MATCH,
        RECYCLING_GAME,
        FREE_GACHA,
    };

    static void Declare(Binder<TimerManager>& bind);

    /// Replaces the timer of that id. `onExpire` runs once when the server's clock reaches `endtime`, in the next frame
    /// at the earliest.
    void SetTimer(TimerIDs id, int64_t endtime, Action onExpire);

private:
    std::map<TimerIDs, RoutineHandle> timers;
};

using TimerIDs = TimerManager::TimerIDs;

} // namespace tw
