/*
 * Pays the rewards for progress: player levels, fishery levels, fish stars and fish missions. Each
 * claim is checked against what the server has stored, and what was paid is recorded so that it is
 * not paid again. Fishery levels and stars share PayOnce, which keeps a list of paid steps. Player
 * levels are paid together in one request, and missions one step at a time. SyncPaidRewards shows
 * the lists that PayOnce fills.
 */
#include "server/Balance.h"
#include "server/account/Baits.h"
#include "server/account/Fisheries.h"
#include "server/account/Grants.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"

namespace tw::server {

namespace {

constexpr int ALREADY_PAID = 2;

Json ClaimLevelUps(Account& account, const Request& request)
{
    const int newest = account.profile.level;
    // The game may lag behind but not be ahead. A lower level is accepted, and all unpaid levels
    // are still paid.
    Require(request.Get<int16_t>("userLv") <= newest);
    std::vector<Granted> gains;
    // At level 7 with 2 unpaid levels this pays 6 and 7. With none unpaid it would start at 8, so
    // the loop does not run and the reply carries ALREADY_PAID.
    for (int level = newest - UnpaidLevels(account) + 1; level <= newest; ++level) {
        gains.push_back(Grant(account, {SortID::GOLD, 0, Balance::LevelUpGold(level)}));
        gains.push_back(Grant(account, {SortID::JEWEL, 0, Balance::LEVEL_UP_JEWELS}));
        gains.push_back(
            Grant(account, {ItemKind(static_cast<size_t>(level % EXP_ITEM_COUNT)), 0, Balance::LEVEL_UP_ITEMS}));
    }
    // This comes after the loop, which works out its first level from the levels still unpaid.
    MarkLevelsPaid(account);
    OpenEarnedFisheries(account);

    Json reply = GainKeys(account, gains);
    reply.Merge(Totals(account));
    return WithCode(gains.empty() ? ALREADY_PAID : Ret::SUCCESS, reply);
}

Json SyncPaidRewards(Account& account, const Request& request)
{
    const auto fisheryID = request.Get<uint16_t>("FisheryID");
    Json levels = Json::Array();
    Json stars = Json::Array();
    // A fishery that the account does not have gives an empty list and no refusal.
    if (const Fishery* fishery = FindFishery(account, fisheryID))
        for (const uint8_t level : fishery->paidLevels) levels.Add({{"FisheryID", fisheryID}, {"FisheryLv", level}});
    for (const ServerBaitData& row : account.tables.BaitData) {
        if (row.FisheryID != fisheryID) continue;
        for (const uint8_t count : BaitOf(account, row.BaitID).paidStars)
            stars.Add({{"FishID", row.FishID}, {"StarCnt", count}});
    }
    return {{"GetFisheryLvupRewardData", levels}, {"GetFishStarRewardData", stars}};
}

/// `paid` stays in ascending order.
Json PayOnce(Account& account, std::vector<uint8_t>& paid, uint8_t step, const RewardItemData& reward)
{
    Require(!Contains(paid, step), ALREADY_PAID);
    // Inserting 3 into {2, 5} gives {2, 3, 5}.
    paid.insert(std::ranges::upper_bound(paid, step), step);
    Grant(account, reward);

    Json reply{{"rewardID", reward.sortID}, {"rewardVal", reward.amount}};
    reply.Merge(Totals(account));
    return reply;
}

Json ClaimFisheryLevel(Account& account, const Request& request)
{
    const auto level = request.Get<uint8_t>("fisheryLv");
    Fishery& fishery = Require(FindFishery(account, request.Get<uint16_t>("fisheryID")));
    const auto rows = account.tables.GetFisheryLevelRewardData(fishery.id);
    const auto* row = Require(FindBy(rows, &ServerFisheryLevelRewardData::FisheryLv, level));
    // Levels may be claimed in any order and each on its own, as long as the fishery has reached
    // them.
    Require(level <= FisheryLevel(account, fishery.id));
    return PayOnce(account, fishery.paidLevels, level, row->Reward());
}

Json ClaimFishStars(Account& account, const Request& request)
{
    const auto stars = request.Get<int32_t>("starCnt");
    const ServerBaitData& baitRow = Require(FindBaitRowOfFish(account.tables, request.Get<uint16_t>("fishID")));
    const auto rows = account.tables.GetFishStarRewardData(baitRow.FishID);
    const auto* row = Require(FindBy(rows, &ServerFishStarRewardData::StarCnt, stars));
    Bait& bait = EditBait(account, baitRow.BaitID);
    // The best star ever caught opens its own reward and those below it: a best of 3 allows claims
    // for 1, 2 and 3 if the table has them.
    Require(stars <= bait.bestStar);
    return PayOnce(account, bait.paidStars, row->StarCnt, row->Reward());
}

Json ClaimMission(Account& account, const Request& request)
{
    const ServerBaitData& row = Require(FindBaitRowOfFish(account.tables, request.Get<uint16_t>("fishID")));
    // A copy of the step as it stands before the claim. The reward below is looked up with it
    // after the bait has been marked.
    const Mission mission = MissionOf(account, row);
    Require(mission.state == FishMissionState::DONE);
    EditBait(account, row.BaitID).paidMissions = mission.step;
    Grant(account, Require(account.tables.GetFishMissionData(row.FishID, mission.step)).Reward());

    // Worked out again now that the step is paid, so the reply shows the mission that follows.
    const Mission next = MissionOf(account, row);
    Json reply{{"s_qStep", next.step}, {"s_qReward", next.state}};
    reply.Merge(Totals(account));
    return reply;
}

} // namespace

Routes ProgressRoutes()
{
    return {{Packet::LEVEL_UP_REWARD, ClaimLevelUps},
            {Packet::FISHERY_REWARD_SYNC, SyncPaidRewards},
            {Packet::FISHERY_LEVEL_REWARD, ClaimFisheryLevel},
            {Packet::FISH_STAR_REWARD, ClaimFishStars},
            {Packet::FISH_MISSION_REWARD, ClaimMission}};
}

} // namespace tw::server
