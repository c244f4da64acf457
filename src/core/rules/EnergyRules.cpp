/*
 * Works out energy from timestamps alone, so it needs no running timer.
 */
#include "core/rules/EnergyRules.h"

namespace tw::Rules {

Energy RegenerateEnergy(Energy energy, int32_t cap, int32_t periodSeconds, int64_t now)
{
    if (periodSeconds <= 0 || energy.dueTime <= 0 || now < energy.dueTime) return energy;
    const int64_t period = int64_t{periodSeconds} * 1000;
    // The 1 is the point due at dueTime itself: 130 seconds past it with a period of 60 gives 3
    // points.
    const int64_t gained = (now - energy.dueTime) / period + 1;
    if (energy.points + gained >= cap) return {cap, 0};
    return {static_cast<int32_t>(energy.points + gained), energy.dueTime + gained * period};
}

int64_t EnergyFullTime(Energy energy, int32_t cap, int32_t periodSeconds)
{
    if (energy.dueTime <= 0) return 0;
    // One point arrives at dueTime, so 7 of 10 points need two more periods after it.
    return energy.dueTime + int64_t{periodSeconds} * (cap - energy.points - 1) * 1000;
}

} // namespace tw::Rules
