// The season pass. The game counts its quests' progress; levels, pearls and claims are decided here.

#include "server/Balance.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"
#include "server/store/Payout.h"
#include "server/store/SeasonPass.h"
#include "server/store/Shop.h"

namespace tw::server {

namespace {

constexpr int LEVEL_ALREADY_PAID = 2;
constexpr int QUEST_ALREADY_PAID = 3;
/// Makes the game sync the pass again.
constexpr int OUT_OF_DATE = 4;

/// As "nextPearlExp", it tells the game that there is no next level.
constexpr int32_t TOP_LEVEL_MARK = 9999;

// Read straight from the "rType" of a request, so it can hold a value that is neither; TakeCell
// refuses that.
enum class Track { FREE, PREMIUM };

Json LevelKeys(const Account& account, const SeasonPass& pass)
{
    return {{"passLv", pass.level},
            {"pearlExp", pass.pearls},
            {"nextPearlExp", pass.IsAtTop(account.tables) ? TOP_LEVEL_MARK : Balance::PASS_LEVEL_PEARLS}};
}

// All quests of a list share one reset time: the end of the synced day for daily quests, the end
// of the season for the others.
Json QuestRecords(const std::vector<PassQuestProgress>& quests, int64_t resetTime)
{
    return Map(quests, [&](const PassQuestProgress& quest) {
        return Json{{"questID", quest.id}, {"qCnt", quest.count}, {"endCnt", quest.claims}, {"resetTime", resetTime}};
    });
}

// One record for each reward level of the pass's fishery, whether it was reached or not. The flags
// are sent as 0 or 1, one for each track.
Json ClaimRecords(const Account& account, const SeasonPass& pass)
{
    return Map(account.tables.GetPassLevelRewardData(pass.fisheryID), [&](const ServerPassLVRewardData* row) {
        return Json{{"passLv", row->passLV},
                    {"getReward", int{Contains(pass.paidFree, row->passLV)}},
                    {"getPReward", int{Contains(pass.paidPremium, row->passLV)}}};
    });
}

Json PassKeys(Account& account, const SeasonPass& pass)
{
    Json keys{{"startTime", SEASONS.Start(pass.season)},
              {"endTime", SEASONS.End(pass.season)},
              {"maxLvPearl", Balance::PASS_BONUS_PEARLS},
              {"premium", int{pass.premium}},
              {"fisheryID", pass.fisheryID},
              {"passDailyQuestInfo", QuestRecords(pass.daily, DAYS.End(pass.syncDay))},
              {"passSeasonQuestInfo", QuestRecords(pass.seasonal, SEASONS.End(pass.season))},
              {"UserPassLevelUPReward", ClaimRecords(account, pass)},
              {"passStoreData", ShelfRecords(account, Shelf::PREMIUM)}};
    keys.Merge(LevelKeys(account, pass));
    return keys;
}

Json SyncPass(Account& account, const Request&)
{
    SeasonPass& pass = CurrentPass(account);
    // The first sync of a day drops the daily quests of the day before. It has to compare the days
    // before syncDay is overwritten.
    if (pass.syncDay != account.world.Today()) pass.daily.clear();
    pass.syncDay = account.world.Today();
    return PassKeys(account, pass);
}

// `progress` refers to an entry in the pass's quest list, so it must not be kept once that list
// can grow or be cleared.
struct ReportedQuest {
    const ServerPassQuestData& row;
    PassQuestProgress& progress;
};

/// Takes in the count of a request, unless it is one that the game carried over from an earlier day or season.
std::optional<ReportedQuest> TakeCount(Account& account, const Request& request)
{
    const auto period = request.Get<int>("qType");
    const auto questID = request.Get<uint16_t>("questID");
    const auto count = request.Get<int32_t>("qCnt");
    const bool isDaily = period == ServerPassQuestData::DAILY_PERIOD;
    Require(count >= 0 && (isDaily || period == ServerPassQuestData::SEASON_PERIOD));

    SeasonPass& pass = CurrentPass(account);
    // A pass that was never synced has day 0. Daily counts also need a sync from today, since the
    // game may still hold yesterday's. Nothing is refused here: ReportProgress answers as usual,
    // while ClaimQuest turns the empty result into OUT_OF_DATE.
    if (pass.syncDay == 0 || (isDaily && pass.syncDay != account.world.Today())) return std::nullopt;

    const auto& table = isDaily ? account.tables.PassQuestDailyData : account.tables.PassQuestSeasonData;
    const auto& row = Require(
        table.Find([&](const auto& quest) { return quest.fisheryID == pass.fisheryID && quest.questID() == questID; }));
    auto& quests = isDaily ? pass.daily : pass.seasonal;
    PassQuestProgress* progress = FindBy(quests, &PassQuestProgress::id, questID);
    // A quest gets its entry with its first report, so the lists hold only quests that the game
    // has named.
    if (!progress) progress = &quests.emplace_back(PassQuestProgress{questID});
    // A count sent before the last claim belongs to the round that was paid and would fill the
    // next one. After a claim at time 5000, a report from 4990 is ignored. The larger count wins,
    // so reports that arrive out of order cannot lower it.
    if (request.Time() >= progress->claimTime) progress->count = std::max(progress->count, count);
    return ReportedQuest{row, *progress};
}

Json ReportProgress(Account& account, const Request& request)
{
    TakeCount(account, request);
    return Json::Object();
}

// The claim's own count is taken too, because the report of the last step may still be on its way.
Json ClaimQuest(Account& account, const Request& request)
{
    // The binding holds references, so changes to `progress` go straight into the pass.
    const auto [row, progress] = Require(TakeCount(account, request), OUT_OF_DATE);
    Require(progress.claims < row.loopCnt, QUEST_ALREADY_PAID);
    Require(progress.count >= row.targetCnt());
    progress.claimTime = request.Time();
    // A quest can be paid loopCnt times. With a loopCnt of 3, the first two claims start the count
    // again at 0, and the third leaves it full.
    if (++progress.claims < row.loopCnt) progress.count = 0;

    SeasonPass& pass = CurrentPass(account);
    pass.AddPearls(account.tables, row.Value_2);
    return PassKeys(account, pass);
}

/// Marks a cell of the track as paid, or takes the pearls for the bonus box, and gives what it holds.
RewardItemData TakeCell(const ServerGameData& tables, SeasonPass& pass, Track track, int32_t level)
{
    const auto& row = Require(tables.PassLVRewardData.Find(
        [&](const auto& cell) { return cell.fisheryID == pass.fisheryID && cell.passLV == level; }));
    const bool isFree = track == Track::FREE;
    const RewardItemData reward = isFree ? row.NormalReward() : row.PremiumReward();
    // A cell with no reward on this track cannot be claimed, and the premium track needs the
    // premium pass.
    Require(reward.sortID != SortID::NONE && (isFree || (track == Track::PREMIUM && pass.premium)));

    // The bonus box is never marked as paid. It can be claimed again at the top level for as long
    // as the pearls cover its price.
    if (reward.sortID == SortID::PASS_BOX_BONUS) {
        Require(pass.IsAtTop(tables) && pass.pearls >= Balance::PASS_BONUS_PEARLS);
        pass.pearls -= Balance::PASS_BONUS_PEARLS;
    } else {
        auto& paid = isFree ? pass.paidFree : pass.paidPremium;
        // A level that was not reached is refused before the paid list is looked at, so
        // LEVEL_ALREADY_PAID is only given for levels the pass has.
        Require(level <= pass.level);
        Require(!Contains(paid, level), LEVEL_ALREADY_PAID);
        paid.push_back(level);
    }
    return reward;
}

Json ClaimLevel(Account& account, const Request& request)
{
    SeasonPass& pass = CurrentPass(account);
    Require(pass.syncDay != 0, OUT_OF_DATE);
    // TakeCell makes all its checks and marks the cell or takes the pearls before anything is paid
    // out.
    const RewardItemData reward =
        TakeCell(account.tables, pass, request.Get<Track>("rType"), request.Get<int32_t>("getLv"));
    const Payout payout = PaySlots(account, {&reward, 1});

    Json reply{{"rewardItem", payout.items}, {"rewardMultiBox", payout.boxes}};
    reply.Merge(Totals(account));
    // The level keys are built after the claim, because a bonus box has lowered the pearls.
    reply.Merge(LevelKeys(account, pass));
    return reply;
}

} // namespace

Routes PassRoutes()
{
    return {{Packet::PASS_SYNC, SyncPass},
            {Packet::PASS_QUEST_PROGRESS, ReportProgress},
            {Packet::PASS_QUEST_REWARD, ClaimQuest},
            {Packet::PASS_LEVEL_REWARD, ClaimLevel}};
}

} // namespace tw::server
