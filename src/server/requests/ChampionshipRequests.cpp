/*
 * Answers the game's championship requests: entering and viewing the running round, fetching a
 * finished one with its reward, and the status summary. An entry moves from running to ended, when
 * it has a finalRank, and then to collected. WaitingResult, LastResult and DueReward read those
 * two marks, and the handlers set collected when they pay, which is what keeps a reward from being
 * paid twice.
 */
#include "server/Balance.h"
#include "server/account/Baits.h"
#include "server/account/Grants.h"
#include "server/account/Wallet.h"
#include "server/contest/Championship.h"
#include "server/requests/Routes.h"
#include "server/store/Shop.h"

#include <fmt/format.h>

namespace tw::server {

namespace {

// This and the next code share a number but answer different requests: this one ShowChampionship,
// the other ShowResult.
constexpr int BEING_SETTLED = 2;
constexpr int TOOK_NO_PART = 2;

// The keys that the running and the finished view have in common. getReward starts at 0, and
// ShowResult overwrites it when it pays.
Json RankingKeys(Account& account, const ChampionshipEntry& entry)
{
    const Ranking ranking = ChampionshipRanking(account.world, entry);
    return {{"champIndex", entry.round},
            {"rankingData", Map(ranking.Top(), StandingKeys)},
            {"myRank", ranking.Of(account.id).rank},
            {"myScore", entry.Score()},
            {"getReward", 0}};
}

/// The oldest that has ended and not been collected, or null.
ChampionshipEntry* WaitingResult(Championships& all)
{
    const auto found =
        std::ranges::find_if(all.entries, [](const auto& entry) { return entry.finalRank && !entry.collected; });
    return found == all.entries.end() ? nullptr : &*found;
}

// The newest entry with a final rank, collected or not, so that a result can be looked at again;
// null when no round has ended for the account.
ChampionshipEntry* LastResult(Championships& all)
{
    const auto found = std::find_if(all.entries.rbegin(), all.entries.rend(),
                                    [](const auto& entry) { return entry.finalRank.has_value(); });
    return found == all.entries.rend() ? nullptr : &*found;
}

/// Null unless the entry has ended with a rank whose reward is still to be paid.
const ServerChampRewardData* DueReward(const Account& account, const ChampionshipEntry& entry)
{
    return entry.finalRank && !entry.collected ? account.tables.GetChampRewardData(*entry.finalRank) : nullptr;
}

// Grants every slot of the row and lists those that gave something. It does not mark the entry as
// collected, which is left to the caller.
Json Pay(Account& account, const ServerChampRewardData& row)
{
    Json items = Json::Array();
    for (int slot = 0; slot < ServerChampRewardData::SLOTS; ++slot) {
        const Granted item = Grant(account, row.Slot(slot));
        if (item.kind != SortID::NONE)
            items.Add({{"SortID", item.kind}, {"Value_1", item.itemID}, {"Value_2", item.amount}});
    }
    // Taken after the grants, so that the totals include them.
    Json keys = Totals(account);
    keys["rewardItem"] = std::move(items);
    return keys;
}

/// Looking at a championship enters it.
Json ShowChampionship(Account& account, const Request&)
{
    const int64_t now = account.world.now;
    Require(!CHAMPIONSHIPS.IsSettling(now), BEING_SETTLED);
    const ChampionshipEntry* running = RunningChampionship(account);
    const ChampionshipEntry& entry = running ? *running : EnterChampionship(account);
    // Only the request that enters the account earns the jewels. A later look finds the entry
    // running and credits 0.
    const int32_t entryReward = running ? 0 : Balance::CHAMPIONSHIP_ENTRY_JEWELS;
    Credit(account, SortID::JEWEL, entryReward);

    Json reply{{"startTime", CHAMPIONSHIPS.Start(entry.round)},
               {"endTime", CHAMPIONSHIPS.ClosingTime(now)},
               {"champStartReward", entryReward},
               {"userJewel", Holding(account, SortID::JEWEL)}};
    const auto targets = ChampionshipTargets(account.world, entry);
    for (size_t place = 0; place < ChampionshipEntry::TARGETS; ++place) {
        // The keys count from 1, so place 0 fills fishID1 and fishScore1. A place beyond the
        // targets gets the fish 0.
        reply[fmt::format("fishID{}", place + 1)] = place < targets.size() ? targets[place]->FishID : 0;
        reply[fmt::format("fishScore{}", place + 1)] = entry.points.at(place);
    }
    // Compares by FishType and takes the first of equals. The range must not be empty, as max has
    // no result for an empty one.
    const ServerFishData* rarest = std::ranges::max(targets, {}, &ServerFishData::FishType);
    const ServerBaitData& bait = Require(FindBaitRowOfFish(account.tables, rarest->FishID));
    reply["baitStoreData"] = ChampBaitOffer(account, bait.BaitID, CHAMPIONSHIPS.ClosingTime(now));
    reply.Merge(RankingKeys(account, entry));
    return reply;
}

Json ClaimReward(Account& account, const Request& request)
{
    const auto round = request.Get<int64_t>("rewardChampIndex");
    auto& entry = Require(FindBy(SettledChampionships(account).entries, &ChampionshipEntry::round, round));
    // Looked up before the entry is marked, because DueReward gives null for a collected one. A
    // second claim for the same round therefore finds nothing due.
    const auto& reward = Require(DueReward(account, entry));
    entry.collected = true;
    return Pay(account, reward);
}

// Shows the oldest uncollected result and pays its reward on the spot. With rounds 4 and 5 both
// uncollected, the first call shows 4, the second 5, and a third shows 5 again with getReward 0.
Json ShowResult(Account& account, const Request&)
{
    Championships& all = SettledChampionships(account);
    ChampionshipEntry* waiting = WaitingResult(all);
    ChampionshipEntry& entry = Require(waiting ? waiting : LastResult(all), TOOK_NO_PART);
    Json reply = RankingKeys(account, entry);
    if (const auto* reward = DueReward(account, entry)) {
        reply["getReward"] = 1;
        reply["rewardData"] = Pay(account, *reward);
    }
    // Set even when no reward was due, or this entry would stay the waiting one and hide the
    // results after it.
    entry.collected = true;
    return reply;
}

// Reports without entering a round or collecting a result; an index of 0 stands for none.
// rewardChampIndex is set only if the waiting result has a reward due, and is the value that
// ClaimReward expects back. champStartReward announces the jewels that ShowChampionship would
// credit on entry.
Json MyStatus(Account& account, const Request&)
{
    const int64_t now = account.world.now;
    Championships& all = SettledChampionships(account);
    const ChampionshipEntry* waiting = WaitingResult(all);
    const ChampionshipEntry* running = RunningChampionship(account);
    return {{"rivalCalculate_start", DAYS.ClosingTime(now)},
            {"rivalCalculate_end", DAYS.NextReset(now)},
            {"calculate", CHAMPIONSHIPS.IsSettling(now) ? CHAMPIONSHIPS.NextReset(now) : 0},
            {"endChampIndex", waiting ? waiting->round : 0},
            {"rewardChampIndex", waiting && DueReward(account, *waiting) ? waiting->round : 0},
            {"champIndex", running ? running->round : 0},
            {"myRank", running ? ChampionshipRanking(account.world, *running).Of(account.id).rank : 0},
            {"myScore", running ? running->Score() : 0},
            {"wCount", all.won},
            {"jCount", all.entered},
            {"bestScore", all.bestScore},
            {"levelupReward", UnpaidLevels(account)},
            {"champStartReward", running ? 0 : Balance::CHAMPIONSHIP_ENTRY_JEWELS}};
}

} // namespace

Routes ChampionshipRoutes()
{
    return {{Packet::CHAMP_INFO, ShowChampionship},
            {Packet::CHAMP_REWARD, ClaimReward},
            {Packet::CHAMP_RESULT, ShowResult},
            {Packet::MY_CHAMP, MyStatus}};
}

} // namespace tw::server
