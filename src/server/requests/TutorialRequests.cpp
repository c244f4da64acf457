/*
 * Keeps the player's progress through the guides and pays each guide's reward once. SaveStep moves
 * the saved step forward, and PayReward compares that step with the save points in Rules before it
 * pays. Both work on the account's Tutorial state, where the paid rewards are listed as well.
 */
#include "core/rules/GearRules.h"
#include "server/account/Baits.h"
#include "server/account/Fisheries.h"
#include "server/account/Grants.h"
#include "server/account/Tutorial.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"

namespace tw::server {

namespace {

constexpr int ALREADY_PAID = 2;

/// The species of the bait that the first guide gives.
constexpr uint16_t GIFT_FISH = 14;
constexpr RewardItemData GOLD_GIFT{SortID::GOLD, 0, 1000};
constexpr RewardItemData ITEM_GIFT{SortID::ITEM_WEIGHT, 0, 3};
constexpr RewardItemData PACK_GIFT{SortID::PACK_BAIT_BIG, Rules::GUIDE_FISHERY, 1};

/// Equipped, with the pieces and the gold for the upgrade that the next guide makes.
Granted GiveBait(Account& account)
{
    const auto& row = Require(FindBaitRowOfFish(account.tables, GIFT_FISH));
    const int32_t pieces = Require(account.tables.GetBaitLevelData(GIFT_FISH, 1)).BaitUpAmount;
    const int64_t cost = Rules::BaitUpgradeGold(row.BaitBaseGold, row.BaitUpGold, pieces);
    // Only the missing gold is added: with a cost of 500, a player with 200 gets 300 and one with
    // 800 gets nothing.
    Credit(account, SortID::GOLD, std::max<int64_t>(0, cost - Holding(account, SortID::GOLD)));
    Require(FindFishery(account, row.FisheryID)).bait = BaitIndex(row.BaitID);
    // One piece more than the first upgrade uses up, so the bait remains after it.
    return Grant(account, {SortID::BAIT, row.BaitID, pieces + 1});
}

Granted Give(Account& account, int32_t reward)
{
    switch (reward) {
    case Rules::GUIDE_REWARD_BAIT: return GiveBait(account);
    case Rules::GUIDE_REWARD_GOLD: return Grant(account, GOLD_GIFT);
    case Rules::GUIDE_REWARD_WEIGHT_ITEM: return Grant(account, ITEM_GIFT);
    case Rules::GUIDE_REWARD_PACK: return Grant(account, PACK_GIFT);
    // A number that names no reward is refused.
    default: throw Refusal{};
    }
}

/// Whether every save point before the guide id has been saved.
bool HasReached(const Tutorial& tutorial, int32_t guideID)
{
    // A save point holds the reward back only if it lies before the guide and is not saved yet.
    // For guide 5 and step 3, a point reached at 4 and saved as 6 blocks it, while one reached at
    // 5 does not.
    return std::ranges::all_of(Rules::GUIDE_SAVE_POINTS, [&](const auto& point) {
        return point.reached >= guideID || point.saved <= tutorial.step;
    });
}

Json SaveStep(Account& account, const Request& request)
{
    const auto step = request.Get<int32_t>("guideStep");
    auto& tutorial = account.State<Tutorial>();
    // Only a step that is the saved value of some save point is accepted.
    Require(tutorial.step != Rules::GUIDE_NONE &&
            FindBy(Rules::GUIDE_SAVE_POINTS, &Rules::GuideSavePoint::saved, step));
    // The step never goes back: if 7 is saved and an older 5 arrives, 7 stays and is sent back.
    tutorial.step = std::max(tutorial.step, step);
    return {{"guideStep", tutorial.step}};
}

Json PayReward(Account& account, const Request& request)
{
    const auto reward = request.Get<int32_t>("rewardIdx");
    auto& tutorial = account.State<Tutorial>();
    // Tested first, so a repeated request gets its own code even when the tutorial is over.
    Require(!Contains(tutorial.paidRewards, reward), ALREADY_PAID);
    Require(tutorial.IsPlaying() && HasReached(tutorial, reward));
    // Noted before Give runs; if Give refuses, the refusal keeps no changes, so the reward is not
    // lost.
    tutorial.paidRewards.push_back(reward);

    Json reply = GainKeys(account, Give(account, reward));
    reply.Merge(Totals(account));
    return reply;
}

} // namespace

Routes TutorialRoutes()
{
    return {{Packet::GUIDE_STEP, SaveStep}, {Packet::GUIDE_REWARD, PayReward}};
}

} // namespace tw::server
