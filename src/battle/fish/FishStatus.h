#pragma once

#include <cstdint>

namespace tw {

/// The fish that a cast has drawn.
struct FishStatus {
    uint16_t fishID = 0;
    uint16_t fisheryID = 0;
    /// 1 is the species' base weight.
    float fishRatio = 0;
    float fishWeight = 0;
    int32_t fishPoint = 0;
    uint8_t fishStar = 0;
    uint8_t fishType = 0;

    /// What the lightest and the heaviest fish of the bait would have had.
    float minRatio = 0;
    float maxRatio = 0;
    int32_t minPoint = 0;
    int32_t maxPoint = 0;
};

} // namespace tw
