/*
 * Tracks and pays the main quests of each fishery and the daily quests. A fishery stores the one
 * main quest it is at, and a claim moves it on to the next. Daily quests are stored for a single
 * day, and are read through ReadTodaysQuests and changed through EditTodaysQuest, which both treat
 * an older day as empty. Progress arrives in reports from the game, but goals that the server can
 * judge are checked against the account. A claim pays and marks the quest in the same request.
 */
#include "core/kinds/Quests.h"
#include "server/account/Baits.h"
#include "server/account/Fisheries.h"
#include "server/account/Grants.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"

namespace tw::server {

namespace {

constexpr int ALREADY_PAID = 2;
/// Makes the game read its quests again.
constexpr int OUT_OF_STEP = 3;

struct DailyQuest {
    uint16_t id = 0;
    uint8_t count = 0;
    bool paid = false;

    TW_JSON_FIELDS(id, count, paid)
};

/// Those of one day that have any progress.
struct DailyQuests {
    static constexpr std::string_view SECTION = "daily quests";

    // The day that the quests belong to. It starts at 0, so the first edit sets it.
    int64_t day = 0;
    std::vector<DailyQuest> quests;

    TW_JSON_FIELDS(day, quests)
};

// Changes nothing: quests of an older day stay stored but are not shown. The span looks into the
// account's state, so it must not be kept across an edit.
std::span<const DailyQuest> ReadTodaysQuests(Account& account)
{
    const auto& daily = account.State<DailyQuests>();
    if (daily.day < account.world.Today()) return {};
    return daily.quests;
}

DailyQuest& EditTodaysQuest(Account& account, uint16_t id)
{
    auto& daily = account.State<DailyQuests>();
    // Starts the new day with only the date set, which leaves the list of quests empty.
    if (daily.day < account.world.Today()) daily = {account.world.Today()};
    DailyQuest* quest = FindBy(daily.quests, &DailyQuest::id, id);
    // The reference holds until another quest is added to the list.
    return quest ? *quest : daily.quests.emplace_back(DailyQuest{id});
}

// The cast lets the result go into std::min and into a quest's count, which are both uint8_t.
uint8_t CountPaidQuests(Account& account)
{
    return static_cast<uint8_t>(std::ranges::count(ReadTodaysQuests(account), true, &DailyQuest::paid));
}

// Looks at the whole rack, so the piece does not have to be equipped.
bool HasGearOfLevel(Account& account, SortID kind, uint16_t fisheryID, uint8_t level)
{
    return std::ranges::any_of(account.State<GearRack>().pieces, [&](const Gear& gear) {
        return gear.kind == kind && gear.level >= level &&
               GearRow(account.tables, kind, gear.id).FisheryID == fisheryID;
    });
}

/// Whether the account meets the goal; nothing for a catch, which the game judges.
std::optional<bool> MeetsGoal(Account& account, const ServerQuestMainData& quest)
{
    switch (quest.questType()) {
    case QuestTypeID::MAIN_LEVELUP_FISHERY: return FisheryLevel(account, quest.fisheryID()) >= quest.fisheryLv();
    case QuestTypeID::MAIN_LEVELUP_ROD: return HasGearOfLevel(account, SortID::ROD, quest.fisheryID(), quest.RodLv());
    case QuestTypeID::MAIN_LEVELUP_LINE:
        return HasGearOfLevel(account, SortID::LINE, quest.fisheryID(), quest.LineLv());
    // This goal is never met, so a fishery that has come to such a quest stays at it.
    case QuestTypeID::MAIN_OVER_LAST: return false;
    // The two callers read this empty result differently: ReportMainQuest takes the game's word
    // for it, while ClaimMainQuest counts it as not met and relies on an earlier report.
    default: return std::nullopt;
    }
}

Json MainQuestRecord(const Fishery& fishery)
{
    return {{"mainQuestID", fishery.questID},
            {"FisheryID", fishery.id},
            {"qCnt", int{fishery.questDone}},
            {"questState", fishery.questDone ? QuestState::DONE : QuestState::ING}};
}

Json SyncQuests(Account& account, const Request&)
{
    const int64_t resetTime = DAYS.NextReset(account.world.now);
    Json reply{{"questMain", Map(OpenFisheries(account), MainQuestRecord)},
               {"questDaily", Json::Array()},
               {"qDailyInfo", Json::Array()},
               {"dailyQuestLimitTime", resetTime}};
    // Each quest with an entry goes into "qDailyInfo", and the paid ones go into "questDaily" as
    // well.
    for (const DailyQuest& quest : ReadTodaysQuests(account)) {
        reply["qDailyInfo"].Add({{"dailyQuestID", quest.id}, {"qCnt", quest.count}});
        if (quest.paid)
            reply["questDaily"].Add({{"dailyQuestID", quest.id},
                                     {"resetTime", resetTime},
                                     {"questCount", quest.count},
                                     {"questState", QuestState::OVER}});
    }
    return reply;
}

Json ReportMainQuest(Account& account, const Request& request)
{
    const auto& quest = Require(account.tables.GetMainQuestData(request.Get<uint16_t>("mainQuestID")));
    Fishery& fishery = Require(FindFishery(account, quest.fisheryID()));
    // Only the quest that the fishery is at can be reported, and only with a count of 1.
    Require(request.Get<int32_t>("qCnt") == 1 && fishery.questID == quest.questID() &&
            MeetsGoal(account, quest).value_or(true));
    fishery.questDone = true;
    return {};
}

Json ClaimMainQuest(Account& account, const Request& request)
{
    const auto& quest = Require(account.tables.GetMainQuestData(request.Get<uint16_t>("mainQuestID")), OUT_OF_STEP);
    Fishery& fishery = Require(FindFishery(account, request.Get<uint16_t>("FisheryID")), OUT_OF_STEP);
    Require(quest.fisheryID() == fishery.id, OUT_OF_STEP);
    // With the fishery at quest 12, a claim for 11 gets ALREADY_PAID along with the totals, and
    // one for 13 gets OUT_OF_STEP.
    if (quest.questID() < fishery.questID) return WithCode(ALREADY_PAID, Totals(account));
    // A goal that was met stays met, even if the gear that met it has gone since.
    const bool isDone = fishery.questDone || MeetsGoal(account, quest).value_or(false);
    Require(quest.questID() == fishery.questID && isDone, OUT_OF_STEP);
    // The next quest is simply the next number, so the quests of a fishery must be numbered
    // without gaps. The done mark is cleared with it, or the new quest would count as met.
    ++fishery.questID;
    fishery.questDone = false;

    // The game is told only the index of a rod or line, and gives it no options.
    const Granted reward = Grant(account, quest.Reward(), GearOptions::NONE);
    Json reply = GainKeys(account, reward);
    // The index is 0 when the reward is not a rod, and likewise for the line below.
    reply["rodIDX"] = reward.kind == SortID::ROD ? reward.gear.at(0).idx : 0;
    reply["lineIDX"] = reward.kind == SortID::LINE ? reward.gear.at(0).idx : 0;
    reply.Merge(Totals(account));
    return reply;
}

/// A daily quest that the player is given at their level.
const ServerQuestDailyData& GivenDailyQuest(Account& account, const Request& request)
{
    const auto& row = Require(account.tables.GetQuestDailyData(request.Get<uint16_t>("dailyQuestID")));
    // Reports and claims both pass through here, so a quest outside the player's level can be
    // neither counted nor paid.
    Require(row.GivenAtLevel(account.profile.level));
    return row;
}

Json ReportDailyQuest(Account& account, const Request& request)
{
    const auto& row = GivenDailyQuest(account, request);
    auto count = request.Get<uint8_t>("qCnt");
    // The server knows how many quests it has paid today, so a higher count is cut down: 5
    // reported with 3 paid becomes 3. With none paid it becomes 0 and is refused below.
    if (row.questType() == QuestTypeID::DAILY_DONEQUEST) count = std::min(count, CountPaidQuests(account));
    // A count that was on its way at midnight belongs to the day before.
    Require(count > 0 && request.Time() >= DAYS.Start(account.world.Today()));

    DailyQuest& quest = EditTodaysQuest(account, row.questID());
    // A late report with a smaller count does not lower the stored one.
    quest.count = std::max(quest.count, count);
    return {};
}

Json ClaimDailyQuest(Account& account, const Request& request)
{
    const auto& row = GivenDailyQuest(account, request);
    DailyQuest& quest = EditTodaysQuest(account, row.questID());
    if (quest.paid) return WithCode(ALREADY_PAID, Totals(account));
    // Counted afresh, so this quest can be claimed without a report. It is not paid yet at this
    // point and so does not count itself.
    if (row.questType() == QuestTypeID::DAILY_DONEQUEST) quest.count = CountPaidQuests(account);
    Require(quest.count >= row.count());
    quest.paid = true;
    Grant(account, row.Reward());
    return Totals(account);
}

} // namespace

Routes QuestRoutes()
{
    return {{Packet::QUEST_SYNC, SyncQuests},
            {Packet::MAIN_QUEST_PROGRESS, ReportMainQuest},
            {Packet::MAIN_QUEST_REWARD, ClaimMainQuest},
            {Packet::DAILY_QUEST_PROGRESS, ReportDailyQuest},
            {Packet::DAILY_QUEST_REWARD, ClaimDailyQuest}};
}

} // namespace tw::server
