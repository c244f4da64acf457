#pragma once

#include <cstdint>
#include <span>

/// What gear does and what improving it costs. Grades run from 0 (C) to 3 (S).
namespace tw::Rules {

/// The jewels that a re-roll of grade C gear costs with no slot locked.
inline constexpr float OPTION_BASE_PRICE = 100;

/// A rod's or line's strength at a level; level 0 counts as 1.
uint32_t GearStrength(uint32_t baseStrength, uint32_t step, uint8_t level);

/// A rod or line as the damage formula sees it: its grade's coefficient and its strength.
struct DamageGear {
    float gradeFactor;
    uint32_t strength;
};

/// The damage of one tick, rounded up to hundredths; zero or less when the fish is stronger than the gear.
float GearDamage(DamageGear rod, DamageGear line, float exponent, float fishStrength);

/// The gold that raising a rod or line from `level` costs, beside its `partCount` spare parts.
uint32_t GearUpgradeGold(uint8_t partCount, uint8_t level, uint32_t baseGold);

/// The jewels of a re-roll. `optionKinds` is the number of options that this kind of gear can have; 0 gives 0.
int32_t OptionRerollJewels(float basePrice, int optionKinds, int grade, int lockedSlots);

/// The rival coins that a spare rod or line is exchanged for.
constexpr int32_t GearExchangeCoins(int grade)
{
    return grade + 1;
}

/// The gold of one bait level that uses up `pieces`.
int32_t BaitUpgradeGold(uint32_t baseGold, uint32_t goldPerPiece, int32_t pieces);

/// One level of a bait: what it costs and the experience that it gives.
struct BaitStep {
    int32_t pieces = 0;
    int32_t gold = 0;
    int32_t xp = 0;
};

struct BaitUpgradePlan {
    int levels = 0;
    /// The sums over the affordable levels, or the first step when not even that one is affordable.
    BaitStep total;
    /// Why the first step is not affordable.
    bool goldShort = false;
    bool piecesShort = false;
};

/// How many of the steps, taken in order, the pieces and the gold pay for.
BaitUpgradePlan PlanBaitUpgrade(std::span<const BaitStep> steps, int32_t pieces, int64_t gold);

/// The part of a fish bait that won pieces change.
struct BaitStock {
    uint8_t level = 0;
    int32_t pieces = 0;
};

/// The stock after winning pieces. The first piece of a locked bait is used up in unlocking it.
constexpr BaitStock AddBaitPieces(BaitStock stock, int32_t gained)
{
    if (stock.level == 0) return {1, stock.pieces + gained - 1};
    return {stock.level, stock.pieces + gained};
}

} // namespace tw::Rules
