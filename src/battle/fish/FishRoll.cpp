/*
 * Draws the fish of a cast: its species, its ratio, and what follows from them. A developer's test
 * fish comes first; otherwise the bait may name the species, or else a rarity is drawn and then a
 * species of it. The species must be known before the ratio, because it decides whose weight range
 * counts. Appraise comes last, as weight, star and points need both.
 */
#include "battle/fish/FishRoll.h"

#include "battle/developer/FishTestInfo.h"
#include "data/GameManager.h"
#include "data/LocalSingleData.h"
#include "data/StageManager.h"
#include "engine/scene/Random.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "player/user/UserData.h"

namespace tw {

namespace {

constexpr int PERCENT = 100;
constexpr int PER_MILLE = 1000;

// The main quests of the first fishery from which each rarity bites.
constexpr uint16_t FIRST_QUEST_WITH_RARE = 1004;
constexpr uint16_t FIRST_QUEST_WITH_UNIQUE = 1030;
constexpr uint16_t FIRST_QUEST_WITH_LEGEND = 1050;

int Option(uint16_t fisheryID, GearOption option)
{
    const auto equipped = Inventory::Instance().GetEquippedInfo(fisheryID);
    return equipped ? equipped->GetOptionValue(option) : 0;
}

/// A chance in percent, which the booster turns into a certainty if it is any chance at all.
bool Lucky(float chance, ExpItemType booster)
{
    // The draw runs from 0 to 99, so a chance of 30 succeeds for 0 to 29. The booster puts 0 in
    // its place, which is below any positive chance, while a chance of 0 still fails.
    const int draw = Random::Range(0, PERCENT);
    return float(UserData::Instance().UseExpItem(booster) ? 0 : draw) < chance;
}

uint16_t DrawSpecies(uint16_t fisheryID, const EncInvenBait& bait)
{
    if (bait.FishID() != 0 && Lucky(float(bait.RateBite() + Option(fisheryID, GearOption::BITE)), ExpItemType::BITE))
        return bait.FishID();

    const ServerGameData& tables = GameManager::ServerGD();
    auto candidates = tables.GetFishesOnFishery(fisheryID, FishTypeRate::GetFishType());
    // A rarity without species here falls back to the whole fishery; at() throws if that is empty
    // too.
    if (candidates.empty()) candidates = tables.GetFishesOnFishery(fisheryID);
    return candidates.at(Random::Range(0, int(candidates.size())))->FishID;
}

/// Also fills in the bounds of the ratio.
float GetBattleFishRatio(FishStatus& fs, const EncInvenBait& equippedBait, const EncInvenBait& fisheryBait)
{
    // A bait for this species brings its own weight range, even if the species was drawn by
    // rarity; any other catch uses the fishery's bait.
    const EncInvenBait& bait = equippedBait.FishID() == fs.fishID ? equippedBait : fisheryBait;
    const int weight = Random::Range(bait.MinWeight(), bait.MaxWeight());

    const ServerFormulaData& formula = GameManager::FormulaData();
    const bool big = Lucky(formula.BigFishBaseRate + float(Option(fs.fisheryID, GearOption::BIG)), ExpItemType::BIG);
    const float addition = big ? Random::Range(formula.BigFishWgtAddMIN, formula.BigFishWgtAddMAX) : 0;
    const float factor = UserData::Instance().UseExpItem(ExpItemType::WEIGHT) ? Rules::WEIGHT_BOOSTER_FACTOR : 1;

    const int option = Option(fs.fisheryID, GearOption::WEIGHT);
    // The bounds use this catch's own booster factor and big-fish addition, so that they shift
    // along with the ratio returned.
    fs.minRatio = Rules::FishRatio(bait.MinWeight(), option, factor, addition);
    fs.maxRatio = Rules::FishRatio(bait.MaxWeight(), option, factor, addition);
    return Rules::FishRatio(weight, option, factor, addition);
}

/// Takes the fish that a developer has asked for, if it lives in this fishery.
bool TakeTestFish(FishStatus& fs)
{
    const FishTestInfo* test = FishTestInfo::Current();
    const ServerFishData* row = test ? GameManager::ServerGD().GetFishDataByID(test->fishID) : nullptr;
    // Nothing has been written to the status yet, so a refusal leaves it ready for the normal
    // draw.
    if (!row || row->FisheryID != fs.fisheryID) return false;
    fs.fishID = test->fishID;
    fs.fishRatio = test->fishRatio;
    return true;
}

void Appraise(FishStatus& fs)
{
    const ServerGameData& tables = GameManager::ServerGD();
    const ServerFishData& row = *tables.GetFishDataByID(fs.fishID);
    fs.fishType = row.FishType;
    fs.fishWeight = Rules::FishWeight(row.FishBaseWgt, fs.fishRatio);
    fs.fishStar = GameManager::GetFishStarByWgt(fs.fishRatio * PERCENT);

    const int32_t typePoints = tables.GetFishTypePoint(fs.fishType);
    const int option = Option(fs.fisheryID, GearOption::POINT);
    fs.fishPoint = Rules::FishPoints(typePoints, row.FishBasePoint, fs.fishRatio, option);
    fs.minPoint = Rules::FishPoints(typePoints, row.FishBasePoint, fs.minRatio, option);
    fs.maxPoint = Rules::FishPoints(typePoints, row.FishBasePoint, fs.maxRatio, option);
}

} // namespace

FishSortType FishTypeRate::GetFishType()
{
    const int draw = Random::Range(0, PER_MILLE);
    // A copy, since holding back shares below must not alter the table itself.
    auto shares = LocalSingleData::pveRate;

    if (StageManager::Instance().CurrentFisheryID() == StageManager::FIRST_FISHERY_ID) {
        const uint16_t quest = Quest::Instance().CurrentMainQuestID();
        if (quest < FIRST_QUEST_WITH_RARE) return FishSortType::COMMON;

        // Moves a share to the first entry, which keeps the sum: 700 becomes 800 if 80 and 20 are
        // held back.
        const auto holdBack = [&](FishSortType type) { shares[0] += std::exchange(shares[size_t(type)], 0); };
        // A checked point item lifts these two limits, but not the rule above. Without it, quest
        // 1040 allows UNIQUE and still holds back LEGEND.
        if (!UserData::Instance().GetExpItem(ExpItemType::POINT).Checked()) {
            if (quest < FIRST_QUEST_WITH_LEGEND) holdBack(FishSortType::LEGEND);
            if (quest < FIRST_QUEST_WITH_UNIQUE) holdBack(FishSortType::UNIQUE);
        }
    }

    int sum = 0;
    for (size_t type = 0; type < shares.size(); ++type) {
        sum += shares[type];
        // With shares of 700, 200, 80 and 20, a draw of 950 is past the sums 700 and 900 and takes
        // the third, being below 980.
        if (draw < sum) return FishSortType(type);
    }
    // Reached when the shares add up to less than 1000, as with a sum of 990 and a draw of 995.
    return FishSortType::COMMON;
}

FishStatus GetBattleFishStatus(uint16_t fisheryID)
{
    FishStatus fs{.fisheryID = fisheryID};
    if (!TakeTestFish(fs)) {
        const Inventory& inventory = Inventory::Instance();
        const EncInvenBait& equippedBait = *inventory.EquippedBait();
        const auto fisheryBait = inventory.GetFisheryBaitOnFishery(fisheryID);
        fs.fishID = DrawSpecies(fisheryID, equippedBait);
        fs.fishRatio = GetBattleFishRatio(fs, equippedBait, fisheryBait ? *fisheryBait : equippedBait);
    }
    Appraise(fs);
    return fs;
}

} // namespace tw
