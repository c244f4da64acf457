/*
 * Unlocks achievements for a landed fish by the number of catches, the fish's rarity and points,
 * and the count of fishes caught in the current fishery.
 */
#include "battle/result/CatchAchievements.h"

#include "data/GameManager.h"
#include "data/StageManager.h"
#include "foundation/Achievements.h"
#include "player/CaughtFish.h"
#include "player/inventory/Inventory.h"

namespace tw {

namespace {

using namespace Achievements;

struct Milestone {
    int least;
    std::string_view id;
};

/// The count is looked at only at every fifth catch.
constexpr int COUNT_STEP = 5;

constexpr Milestone BY_COUNT[] = {{5, achievement_novice_angler},
                                  {30, achievement_amature_angler},
                                  {100, achievement_beterang_angler},
                                  {200, achievement_pro_angler},
                                  {500, achievement_master_angler}};
constexpr Milestone BY_POINTS[] = {
    {600, achievement_grade_b}, {1100, achievement_grade_a}, {1600, achievement_grade_a_2}};
constexpr std::array BY_RARITY{achievement_common_tidewhirl, achievement_rare_tidewhirl, achievement_unique_tidewhirl,
                               achievement_legendary_tidewhirl};

// It does not stop at the first match: 1200 points unlock both the 600 and the 1100 milestone, and
// those reached earlier are reported again.
void UnlockReached(std::span<const Milestone> milestones, int value)
{
    for (const Milestone& milestone : milestones)
        if (value >= milestone.least) Unlock(milestone.id);
}

} // namespace

void ReportCatchAchievements(const CaughtFish& fish)
{
    const Inventory& inventory = Inventory::Instance();
    int total = 0;
    for (const auto& bait : inventory.MyBaits())
        if (!bait->IsFisheryBait()) total += bait->CatchCnt();
    // Each limit in BY_COUNT has to be a multiple of COUNT_STEP, or it would be reported late. A
    // total of 0 passes here but reaches no milestone.
    if (total % COUNT_STEP == 0) UnlockReached(BY_COUNT, total);

    // The array follows the order of the fish types; at() throws for a type outside it.
    Unlock(BY_RARITY.at(size_t(fish.fishType)));
    UnlockReached(BY_POINTS, fish.point);

    const uint16_t fishery = StageManager::Instance().CurrentFisheryID();
    if (std::ssize(GameManager::ServerGD().GetFishesOnFishery(fishery)) ==
        inventory.GetCatchedFishCountOnFishery(fishery))
        Unlock(achievement_full_load);
}

} // namespace tw
