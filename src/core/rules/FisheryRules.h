#pragma once

#include <cstdint>

namespace tw::Rules {

/// From one fishery's id to the next one's.
inline constexpr uint16_t FISHERY_ID_STEP = 100;

/// Its place among the fisheries, from 1.
constexpr int FisheryNumber(uint16_t fisheryID)
{
    return fisheryID / FISHERY_ID_STEP;
}

} // namespace tw::Rules
