/*
 * Checks the rules by which a fish is drawn: which rarities can bite, what boosters add and cost,
 * and which fish comes when the drawn rarity is absent. The tests enter the lobby with a prepared
 * account, then call the roll functions directly instead of casting on screen. Quest progress,
 * item toggles and data tables live in singletons, so each has to be set before the draws that
 * depend on it.
 */
#include "battle/fish/FishRoll.h"

#include "data/GameManager.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "player/user/UserData.h"
#include "support/Play.h"

#include <set>

namespace tw {
namespace {

using enum FishSortType;

constexpr uint16_t CORAL_BAY = 100;
constexpr uint16_t ANGELFISH = 9;
constexpr uint16_t ANGELFISH_BAIT = 110;

class FishRoll : public Play {
protected:
    static EncExpItem& Item(ExpItemType type) { return UserData::Instance().GetExpItem(type); }

    static std::set<FishSortType> RaritiesThatBite()
    {
        std::set<FishSortType> seen;
        // The draws are random, so a rarity could be missed by chance: at 1 in 1000, 12000 draws
        // miss it about 6 times in a million.
        for (int cast = 0; cast < 12000; ++cast) seen.insert(FishTypeRate::GetFishType());
        return seen;
    }
};

TEST_F(FishRoll, TheFirstFisheryHoldsRareFishBackUntilItsQuestsOrTheSonarLetThemIn)
{
    const std::set all{COMMON, RARE, UNIQUE, LEGEND};
    const struct {
        uint16_t quest;
        std::set<FishSortType> plain, withSonar;
    } cases[] = {
        {1003, {COMMON}, {COMMON}}, {1029, {COMMON, RARE}, all}, {1030, {COMMON, RARE, UNIQUE}, all}, {1050, all, all}};

    StartInLobby([](server::Arranger& account) { account.SkipTutorial(); });
    for (const auto& [quest, plain, withSonar] : cases) {
        Account().SetMainQuest(quest);
        // The quest changes on the server account, so it has to be synced before drawing.
        Quest::Instance().SyncMyQuest({});
        Settle();
        Item(ExpItemType::POINT).SetChecked(false);
        EXPECT_EQ(RaritiesThatBite(), plain) << quest;
        Item(ExpItemType::POINT).SetChecked(true);
        EXPECT_EQ(RaritiesThatBite(), withSonar) << quest;
    }
}

TEST_F(FishRoll, BoostersBringTheBaitsOwnFishBigAndHeavyAndAreSpentOneACast)
{
    constexpr int CASTS = 20;
    StartInLobby([](server::Arranger& account) {
        account.SkipTutorial();
        account.EquipBait(ANGELFISH_BAIT);
        for (const SortID kind : {SortID::ITEM_WEIGHT, SortID::ITEM_BITE, SortID::ITEM_BIG}) account.Set(kind, CASTS);
    });
    for (const auto type : {ExpItemType::WEIGHT, ExpItemType::BITE, ExpItemType::BIG}) Item(type).SetChecked(true);

    // The boosted floor is 12% above the bait's own minimum: a minimum of 50 would give 56, before
    // the big-fish addition.
    const float boostedLeast = float(Inventory::Instance().EquippedBait()->MinWeight()) * 1.12f;
    for (int cast = 0; cast < CASTS; ++cast) {
        const FishStatus fish = GetBattleFishStatus(CORAL_BAY);
        EXPECT_EQ(fish.fishID, ANGELFISH);
        EXPECT_GE(fish.minRatio * 100, boostedLeast + GameManager::FormulaData().BigFishWgtAddMIN - 0.01f);
        EXPECT_THAT(fish.fishPoint, testing::AllOf(testing::Ge(fish.minPoint), testing::Le(fish.maxPoint)));
    }
    // Twenty of each item and twenty rolls leave zero only if a roll spends exactly one of each.
    for (const auto type : {ExpItemType::WEIGHT, ExpItemType::BITE, ExpItemType::BIG}) EXPECT_EQ(Item(type).Count(), 0);
}

TEST_F(FishRoll, AFisheryWithoutTheDrawnRarityDrawsAmongAllItsFish)
{
    StartInLobby([](server::Arranger& account) { account.SkipTutorial(); });
    const ServerFishData onlyFish = *GameManager::ServerGD().GetFishDataByID(ANGELFISH);
    // With one fish left in the table, any other rarity drawn finds no match.
    GameManager::SetTable("FishData", {{"FishData", std::vector{onlyFish}}});

    EXPECT_EQ(GetBattleFishStatus(CORAL_BAY).fishID, ANGELFISH);
}

} // namespace
} // namespace tw
