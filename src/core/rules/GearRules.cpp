/*
 * Computes gear strength, damage and upgrade costs from the values passed in, without any state.
 * The gold for a bait level comes from BaitUpgradeGold, and PlanBaitUpgrade walks a list of priced
 * steps to see how far a stock reaches.
 */
#include "core/rules/GearRules.h"

#include "core/rules/Rounding.h"

#include <algorithm>
#include <cmath>

namespace tw::Rules {

uint32_t GearStrength(uint32_t baseStrength, uint32_t step, uint8_t level)
{
    // The maximum keeps level 0 from wrapping round in the unsigned subtraction.
    return baseStrength + step * (std::max<uint32_t>(level, 1) - 1);
}

float GearDamage(DamageGear rod, DamageGear line, float exponent, float fishStrength)
{
    const float base =
        line.gradeFactor * static_cast<float>(line.strength) + rod.gradeFactor * static_cast<float>(rod.strength);
    return std::ceil((std::pow(base, exponent) - fishStrength) * 100) * 0.01f;
}

uint32_t GearUpgradeGold(uint8_t partCount, uint8_t level, uint32_t baseGold)
{
    return partCount * (2u * level + 1) * baseGold;
}

int32_t OptionRerollJewels(float basePrice, int optionKinds, int grade, int lockedSlots)
{
    if (optionKinds == 0) return 0;
    const float lockPrice = basePrice / static_cast<float>(optionKinds) * static_cast<float>(lockedSlots) * 2;
    // Dividing by 10 before rounding up makes the price a multiple of 10. With a base price of
    // 100, 8 kinds, grade 1 and one locked slot, the lock adds 25, and 1.5 * 125 = 187.5 becomes
    // 190.
    const float tens = (1 + 0.5f * static_cast<float>(grade)) * (basePrice + lockPrice) / 10;
    return RoundHalfEven(std::ceil(tens) * 10);
}

int32_t BaitUpgradeGold(uint32_t baseGold, uint32_t goldPerPiece, int32_t pieces)
{
    // The 64-bit product keeps the sum from overflowing before the rounding clamps it to int32_t.
    return RoundHalfEven(static_cast<float>(baseGold + int64_t{pieces} * goldPerPiece));
}

BaitUpgradePlan PlanBaitUpgrade(std::span<const BaitStep> steps, int32_t pieces, int64_t gold)
{
    BaitUpgradePlan plan;
    for (const BaitStep& step : steps) {
        const bool goldShort = gold - plan.total.gold < step.gold;
        const bool piecesShort = pieces - plan.total.pieces < step.pieces;
        // The first unaffordable step ends the plan, even if a later one is cheaper. With 100 gold
        // and enough pieces, steps of 40, 50 and 30 give two levels for 90. The shortage flags are
        // set only when no level is affordable.
        if (goldShort || piecesShort) return plan.levels > 0 ? plan : BaitUpgradePlan{0, step, goldShort, piecesShort};
        ++plan.levels;
        plan.total.pieces += step.pieces;
        plan.total.gold += step.gold;
        plan.total.xp += step.xp;
    }
    return plan;
}

} // namespace tw::Rules
