#pragma once

#include <cstdint>

namespace tw::Rules {

/// The energy and the time (ms, server clock) at which its next point is due; 0 while the clock is stopped.
struct Energy {
    int32_t points = 0;
    int64_t dueTime = 0;

    bool operator==(const Energy&) const = default;
};

/// The energy with the points that have fallen due by `now`. Reaching the cap stops the clock, and cuts a surplus to
/// the cap. Nothing changes while the period is 0.
Energy RegenerateEnergy(Energy energy, int32_t cap, int32_t periodSeconds, int64_t now);

/// When the energy will reach the cap; 0 while the clock is stopped.
int64_t EnergyFullTime(Energy energy, int32_t cap, int32_t periodSeconds);

} // namespace tw::Rules
