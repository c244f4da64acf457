/*
 * Keeps the catch records on the baits and answers questions that depend on them. After a catch,
 * UpdateBaitRecord has to run before CheckFishMissionReward, which relies on the new catch count.
 * The fish, its bait and its mission are all reached through the bait record. The remaining
 * functions read the lists for totals, for the best bait and for main quests.
 */
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "player/inventory/Inventory.h"

#include <algorithm>

namespace tw {
namespace {

// The catch at hand is already counted when this is compared, so a count of 1 is the first catch
// and 2 the earliest that can finish a mission step.
constexpr int32_t FIRST_CATCH_FOR_MISSIONS = 2;

bool HasGearOfLevel(const SharedList<EncInvenGear>& owned, uint16_t fisheryId, uint8_t level)
{
    return std::ranges::any_of(
        owned, [=](const auto& gear) { return gear->FisheryID() == fisheryId && gear->Level() >= level; });
}

} // namespace

bool Inventory::UpdateBaitRecord(uint16_t fishId, float weight, int32_t point, uint8_t star)
{
    const auto bait = GetBaitByFishID(fishId);
    if (!bait) return false;

    bait->AddCatchCnt(1);
    // Each result gets its own variable so that all three updates run; joined with || in one
    // expression, a heavier fish would skip the points and stars.
    const bool heavier = bait->UpdateWeight(weight);
    const bool morePoints = bait->UpdatePoint(point);
    const bool moreStars = bait->UpdateStar(star);
    if (!heavier && !morePoints && !moreStars) return false;

    if (const auto fisheryBait = GetFisheryBaitOnFishery(bait->FisheryID())) fisheryBait->CheckLevel();
    return true;
}

bool Inventory::CheckFishMissionReward(uint16_t fishId, int32_t point)
{
    const auto bait = GetBaitByFishID(fishId);
    if (!bait || bait->MissionState() == FishMissionState::OVER || bait->CatchCnt() < FIRST_CATCH_FOR_MISSIONS)
        return false;

    const ServerFishMissionData* mission = GameManager::ServerGD().GetFishMissionData(fishId, bait->MissionStep());
    // Reaching the points exactly is enough: for 500, a catch of 499 fails and 500 passes. A step
    // without a table row gives false.
    if (!mission || point < mission->mPoint) return false;
    bait->SetMissionRewardable();
    return true;
}

void Inventory::UpdateFishMission(const EncInvenBait& bait, uint8_t step, FishMissionState state)
{
    if (const auto held = GetBaitByID(bait.ID())) held->UpdateMission(step, state);
}

int Inventory::GetTotalStarOnFishery(uint16_t fisheryId) const
{
    int stars = 0;
    for (const auto& bait : baits)
        if (bait->FisheryID() == fisheryId) stars += bait->BestStar();
    return stars;
}

int Inventory::GetCatchedFishCountOnFishery(uint16_t fisheryId) const
{
    return CountAll(baits, [=](const auto& bait) { return bait.FisheryID() == fisheryId && bait.CatchCnt() > 0; });
}

bool Inventory::CurrentFishMissionOver() const
{
    // A fishery without baits also counts as over, since all_of is true for an empty list.
    return std::ranges::all_of(GetBaitOnFishery(StageManager::Instance().CurrentFisheryID()), [](const auto& bait) {
        return bait->IsFisheryBait() || bait->MissionState() == FishMissionState::OVER;
    });
}

uint64_t Inventory::GetBestLevelBait(FishSortType fishType, uint16_t fisheryId) const
{
    if (fisheryId == 0) fisheryId = StageManager::Instance().CurrentFisheryID();

    std::shared_ptr<EncInvenBaitEx> best;
    for (const auto& bait : GetBaitOnFishery(fisheryId)) {
        const bool suits = !bait->IsFisheryBait() && bait->Level() != 0 && bait->GetFishType() == fishType;
        // With levels 3, 5 and 5 the second 5 wins, as an equal level replaces the earlier bait.
        if (suits && (!best || bait->Level() >= best->Level())) best = bait;
    }
    if (!best) best = GetFisheryBaitOnFishery(fisheryId);
    return best ? best->IDX() : 0;
}

bool Inventory::CheckQuestInven(const ServerQuestMainData& quest) const
{
    switch (quest.questType()) {
    case QuestTypeID::MAIN_LEVELUP_FISHERY: {
        // The fishery quest looks at the current fishery, while the rod and line quests use the
        // one in the quest and accept any owned piece, equipped or not.
        const auto bait = GetFisheryBaitOnFishery(StageManager::Instance().CurrentFisheryID());
        return bait && bait->Level() >= quest.fisheryLv();
    }
    case QuestTypeID::MAIN_LEVELUP_ROD: return HasGearOfLevel(MyGear(SortID::ROD), quest.fisheryID(), quest.RodLv());
    case QuestTypeID::MAIN_LEVELUP_LINE: return HasGearOfLevel(MyGear(SortID::LINE), quest.fisheryID(), quest.LineLv());
    default: return false;
    }
}

} // namespace tw
