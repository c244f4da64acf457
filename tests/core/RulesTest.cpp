/*
 * Holds the game's arithmetic to worked values, mostly at the borders where rounding, ties and
 * caps decide. The rules get all they need as arguments, even the current time, so no test needs
 * any set-up.
 */
#include "core/rules/CatchRules.h"
#include "core/rules/ContestRules.h"
#include "core/rules/EnergyRules.h"
#include "core/rules/GearRules.h"
#include "core/rules/RecyclingRules.h"

#include <gtest/gtest.h>

namespace tw::Rules {

TEST(Rules, AWeightMustExceedABoundToEarnItsStar)
{
    // A weight of exactly 95 percent still earns one star and 95.01 earns two. Zero, negative and
    // NaN values earn none.
    const std::pair<float, int> cases[] = {{-1, 0},     {0, 0},   {0.5f, 1}, {95, 1},
                                           {95.01f, 2}, {222, 9}, {500, 10}, {NAN, 0}};
    for (const auto& [percent, stars] : cases) EXPECT_EQ(FishStars(percent), stars) << percent;
}

TEST(Rules, ARivalBattleIsWonOnATieButNeverWithoutAScore)
{
    struct Case {
        int32_t mine, rival;
        bool wins;
    };
    const Case cases[] = {{70, 70, true}, {71, 70, true}, {69, 70, false}, {1, 0, true}, {0, 0, false}, {0, 5, false}};
    for (const auto& [mine, rival, wins] : cases) EXPECT_EQ(WinsRivalBattle(mine, rival), wins) << mine << ":" << rival;
}

TEST(Rules, TheBoosterLeavesTheBigFishAdditionAlone)
{
    EXPECT_FLOAT_EQ(FishRatio(100, 0, 1, 0), 1);
    EXPECT_FLOAT_EQ(FishRatio(100, 25, WEIGHT_BOOSTER_FACTOR, 30), 1.7f);
}

TEST(Rules, CatchValuesRoundHalfToEven)
{
    // 100 + 5 * 0.5 is 102.5 and goes down to the even 102, while 101 gives 103.5 and goes up to
    // 104. The prices do likewise: 27.5 becomes 28 and 16.5 becomes 16.
    EXPECT_EQ(FishPoints(100, 5, 0.5f, 0), 102);
    EXPECT_EQ(FishPoints(101, 5, 0.5f, 0), 104);
    EXPECT_EQ(FishPrice(25, 1, 0), 28);
    EXPECT_EQ(FishPrice(15, 1, 0), 16);
    EXPECT_EQ(FishPrice(100, 10, 50), 300);
    EXPECT_EQ(FishWeight(0.125f, 0.5f), 0.062f);
    EXPECT_EQ(FishHitPoints(1005, 10), 905u);
}

TEST(Rules, TheComboBonusGrowsWithGradesAndLevels)
{
    EXPECT_EQ(ComboBonus({0, 0}, {0, 0}, 100), 40);
    EXPECT_EQ(ComboBonus({0, 0}, {0, 0}, 10), 4);
    EXPECT_EQ(ComboBonus({3, 10}, {2, 5}, 20), 108);
}

TEST(Rules, GearDamageRoundsUpAndMayBeNegative)
{
    // The gear adds up to 1 * 4 + 2 * 3 = 10. Less 9.994 that leaves 0.006, which is rounded up to
    // 0.01. With an exponent of 2 it is 100 - 150 = -50, which is not raised to zero.
    EXPECT_FLOAT_EQ(GearDamage({1, 4}, {2, 3}, 1, 9.994f), 0.01f);
    EXPECT_FLOAT_EQ(GearDamage({1, 4}, {2, 3}, 1, 10), 0);
    EXPECT_FLOAT_EQ(GearDamage({1, 4}, {2, 3}, 2, 150), -50);
}

TEST(Rules, GearPrices)
{
    EXPECT_EQ(GearUpgradeGold(3, 4, 100), 2700u);
    EXPECT_EQ(OptionRerollJewels(100, 8, 0, 0), 100);
    EXPECT_EQ(OptionRerollJewels(100, 8, 1, 1), 190);
    EXPECT_EQ(OptionRerollJewels(100, 8, 3, 1), 320);
    EXPECT_EQ(OptionRerollJewels(100, 0, 3, 1), 0);
}

TEST(Rules, ABaitUpgradeStopsAtTheFirstLevelThatCannotBePaid)
{
    const BaitStep steps[] = {{10, 100, 1}, {20, 200, 2}, {30, 300, 4}};
    // The steps hold pieces, gold and xp. Two levels take 30 pieces and 300 gold; the third would
    // bring the pieces to 60, more than the 50 at hand.
    const BaitUpgradePlan two = PlanBaitUpgrade(steps, 50, 1000);
    EXPECT_EQ(std::tuple(two.levels, two.total.pieces, two.total.gold, two.total.xp), std::tuple(2, 30, 300, 3));
    EXPECT_FALSE(two.piecesShort);
    EXPECT_EQ(PlanBaitUpgrade(steps, 60, 299).levels, 1);

    // When not even the first level can be paid, its price is still reported as the total,
    // together with what is short.
    const BaitUpgradePlan none = PlanBaitUpgrade(steps, 9, 99);
    EXPECT_EQ(std::tuple(none.levels, none.total.gold, none.goldShort, none.piecesShort),
              std::tuple(0, 100, true, true));
}

TEST(Rules, EnergyRegeneratesUpToTheCap)
{
    constexpr int64_t NOW = 1'000'000;
    // The time is when the next point is due. Points fell due 650, 350 and 50 seconds ago, which
    // makes 8, and the next comes in 250 seconds. A point due exactly now counts, energy above the
    // cap is cut to it with a time of 0, and an interval of 0 changes nothing.
    EXPECT_EQ(RegenerateEnergy({5, NOW - 650'000}, 10, 300, NOW), (Energy{8, NOW + 250'000}));
    EXPECT_EQ(RegenerateEnergy({5, NOW}, 10, 300, NOW), (Energy{6, NOW + 300'000}));
    EXPECT_EQ(RegenerateEnergy({12, NOW}, 10, 300, NOW), (Energy{10, 0}));
    EXPECT_EQ(RegenerateEnergy({5, NOW + 1}, 10, 300, NOW), (Energy{5, NOW + 1}));
    EXPECT_EQ(RegenerateEnergy({5, NOW}, 10, 0, NOW), (Energy{5, NOW}));
    EXPECT_EQ(EnergyFullTime({7, NOW}, 10, 60), NOW + 120'000);
}

TEST(Rules, OnlyTheGoldOfAPossibleStackIsRecyclingGold)
{
    for (const int gold : {50, 110, 220, 600}) EXPECT_TRUE(IsRecyclingGold(gold)) << gold;
    for (const int gold : {0, 45, 52, 305, 610}) EXPECT_FALSE(IsRecyclingGold(gold)) << gold;
}

} // namespace tw::Rules
