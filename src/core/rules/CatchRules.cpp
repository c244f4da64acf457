/*
 * Turns a fish's base values and the gear's percentage options into its ratio, weight, stars,
 * points, price and hit points. The functions keep no state; the ratio from FishRatio is the kind
 * of value that FishWeight and FishPoints take. Regrouping the float operations can change a
 * result in its last digit, and with it a rounded number.
 */
#include "core/rules/CatchRules.h"

#include "core/rules/Rounding.h"

#include <cmath>

namespace tw::Rules {

uint8_t FishStars(float weightPercent)
{
    uint8_t stars = 0;
    // The bounds ascend, so the last one passed wins: 130 percent passes 0, 95, 112 and 127 and
    // earns 4 stars. NaN passes none.
    for (const StarGrade& grade : STAR_GRADES)
        if (static_cast<float>(grade.bound) < weightPercent) stars = grade.stars;
    return stars;
}

float FishRatio(int32_t baitWeight, int32_t weightOption, float itemFactor, float bigAddition)
{
    const float scaled = static_cast<float>(baitWeight) * static_cast<float>(weightOption + 100) * 0.01f;
    // The addition is in percent too, and the item factor does not multiply it. A bait weight of
    // 100 with an option of 20 scales to 120, a ratio of 1.2 without item or addition.
    return (bigAddition + itemFactor * scaled) * 0.01f;
}

float FishWeight(float baseWeight, float ratio)
{
    const double weight = baseWeight * ratio;
    return static_cast<float>(std::nearbyint(weight * 1000) / 1000);
}

int32_t FishPoints(int32_t typePoints, uint32_t basePoints, float ratio, int32_t pointOption)
{
    const float scaled = ratio * static_cast<float>(pointOption + 100) * 0.01f * static_cast<float>(basePoints);
    return RoundHalfEven(static_cast<float>(typePoints) + scaled);
}

int32_t FishPrice(uint32_t basePrice, uint8_t stars, int32_t goldOption)
{
    // Each star adds a tenth of the base price: 200 with 3 stars is 260. The product is taken in
    // 64 bits so that it cannot overflow.
    const float starPrice = static_cast<float>(basePrice) + static_cast<float>(int64_t{basePrice} * stars) * 0.1f;
    return RoundHalfEven((1 + static_cast<float>(goldOption) * 0.01f) * starPrice);
}

uint32_t FishHitPoints(uint32_t baseHitPoints, int32_t hpOption)
{
    // The cut is rounded down, in the fish's favour: 10 percent of 155 cuts 15 and leaves 140.
    const float cut = std::floor(static_cast<float>(int64_t{baseHitPoints} * hpOption) * 0.01f);
    return static_cast<uint32_t>(std::max<int64_t>(baseHitPoints - static_cast<int64_t>(cut), 0));
}

float FishEscapeSpeed(float baseSpeed, int32_t speedOption, float rodBrake, float lineBrake)
{
    return baseSpeed - baseSpeed * static_cast<float>(speedOption) * 0.01f - rodBrake - lineBrake;
}

int32_t ComboBonus(ComboGear rod, ComboGear line, int32_t comboCount)
{
    static constexpr std::array<float, 4> BONUS_RATIO{10, 13, 16.5f, 20.2f};
    const float rodRatio = BONUS_RATIO.at(static_cast<size_t>(rod.grade));
    const float lineRatio = BONUS_RATIO.at(static_cast<size_t>(line.grade));
    // The 2 makes both zero-based grades count from 1. Two C grade items at level 1 give 10 + 20 *
    // 2 + 10 = 60, and a combo of 12 then gives 7.2, floored to 7.
    const float gear = rodRatio * static_cast<float>(rod.level) +
                       (rodRatio + lineRatio) * static_cast<float>(rod.grade + line.grade + 2) +
                       lineRatio * static_cast<float>(line.level);
    return RoundHalfEven(std::floor(gear * static_cast<float>(comboCount) * 0.01f));
}

} // namespace tw::Rules
