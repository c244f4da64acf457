#pragma once

#include "core/kinds/Grades.h"

#include <cstdint>

namespace tw {

/// What the aquarium and the season pass need to know of a landed fish.
struct CaughtFish {
    uint16_t fisheryID = 0;
    uint16_t fishID = 0;
    FishSortType fishType = FishSortType::COMMON;
    int32_t point = 0; ///< With the combo bonus.
    float weight = 0;
    int32_t price = 0;
    uint8_t star = 0;
};

} // namespace tw
