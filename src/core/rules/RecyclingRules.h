#pragma once

#include <cstdint>

/// The pay of the box-stacking game.
namespace tw::Rules {

inline constexpr int RECYCLING_SLOTS = 3;
inline constexpr int32_t RECYCLING_BASE_GOLD = 50;
inline constexpr int32_t RECYCLING_STACK_GOLD = 5;
/// What watching an advert multiplies the gold by.
inline constexpr int32_t RECYCLING_AD_FACTOR = 2;
/// No game may drop more boxes: the server refuses the gold of a higher stack.
inline constexpr int32_t RECYCLING_MAX_BOXES = 50;

constexpr int32_t RecyclingGold(int32_t stackedBoxes)
{
    return RECYCLING_BASE_GOLD + RECYCLING_STACK_GOLD * stackedBoxes;
}

/// Whether some game pays that much, with or without the advert.
constexpr bool IsRecyclingGold(int32_t gold)
{
    for (int32_t boxes = 0; boxes <= RECYCLING_MAX_BOXES; ++boxes)
        if (gold == RecyclingGold(boxes) || gold == RecyclingGold(boxes) * RECYCLING_AD_FACTOR) return true;
    return false;
}

} // namespace tw::Rules
