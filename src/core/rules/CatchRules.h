#pragma once

#include <array>
#include <cstdint>

/// What a fish weighs, scores and sells for. The game rolls with these formulas and the server checks with them, so the
/// order of their `float` operations is part of the contract. Options are percentages; a ratio of 1 is the base weight.
namespace tw::Rules {

/// A weight above `bound` percent of the base weight earns `stars`.
struct StarGrade {
    int32_t bound;
    uint8_t stars;
};

inline constexpr std::array<StarGrade, 10> STAR_GRADES{
    {{0, 1}, {95, 2}, {112, 3}, {127, 4}, {143, 5}, {159, 6}, {174, 7}, {190, 8}, {207, 9}, {222, 10}}};
inline constexpr int MAX_STARS = STAR_GRADES.back().stars;

/// What the weight booster multiplies the bait's part of the ratio by.
inline constexpr float WEIGHT_BOOSTER_FACTOR = 1.12f;

/// The stars of a weight given in percent of the base weight; 0 at or below zero and for NaN.
uint8_t FishStars(float weightPercent);

/// The ratio of a fish drawn at `baitWeight` percent. `itemFactor` is 1 or WEIGHT_BOOSTER_FACTOR; `bigAddition` is 0
/// unless it is a big fish.
float FishRatio(int32_t baitWeight, int32_t weightOption, float itemFactor, float bigAddition);

/// The weight, to three decimals.
float FishWeight(float baseWeight, float ratio);

/// The points before the combo bonus.
int32_t FishPoints(int32_t typePoints, uint32_t basePoints, float ratio, int32_t pointOption);

int32_t FishPrice(uint32_t basePrice, uint8_t stars, int32_t goldOption);
uint32_t FishHitPoints(uint32_t baseHitPoints, int32_t hpOption);

/// `rodBrake` and `lineBrake` are what the two grades take off the speed.
float FishEscapeSpeed(float baseSpeed, int32_t speedOption, float rodBrake, float lineBrake);

/// A rod or line as the combo bonus sees it. Grades run from 0 (C) to 3 (S).
struct ComboGear {
    int grade;
    int level;
};

/// The points that a fight's combo adds to the catch.
int32_t ComboBonus(ComboGear rod, ComboGear line, int32_t comboCount);

} // namespace tw::Rules
