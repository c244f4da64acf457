/*
 * Keeps the running pass season in memory: a sync reply replaces times, level, quests, claims and
 * store product together, and game events are then counted into the quests held. The reply to a
 * quest claim refreshes level, pearls and claims, while the reply to a level claim is only handed
 * to the caller. A sync has to come first, because the table lookups depend on the fishery it
 * stores. Both kinds of claim share one stored handler, whereas a sync carries its own.
 */
#include "player/pass/SeasonPass.h"

#include "data/GameManager.h"
#include "foundation/Localization.h"
#include "foundation/UtcTime.h"
#include "net/NetworkManager.h"
#include "player/CallOnce.h"
#include "player/PlayerHost.h"

#include <algorithm>

namespace tw {
namespace {

struct PassQuest {
    uint16_t questID = 0;
    int32_t qCnt = 0;
    uint8_t endCnt = 0;

    TW_JSON_FIELDS(questID, qCnt, endCnt)
};

/// The reply to the sync, and to a quest's claim.
struct PassQuestForSerialize {
    int64_t startTime = 0;
    int64_t endTime = 0;
    int32_t maxLvPearl = 0;
    int32_t premium = 0;
    uint16_t fisheryID = 0;
    int32_t passLv = 0;
    int32_t pearlExp = 0;
    int32_t nextPearlExp = 0;
    std::vector<PassQuest> passDailyQuestInfo;
    std::vector<PassQuest> passSeasonQuestInfo;
    std::vector<PassReward> UserPassLevelUPReward;
    // Only the first entry is used; an empty list means that no premium pass is on sale.
    std::vector<ProductData> passStoreData;

    TW_JSON_FIELDS(startTime, endTime, maxLvPearl, premium, fisheryID, passLv, pearlExp, nextPearlExp,
                   passDailyQuestInfo, passSeasonQuestInfo, UserPassLevelUPReward, passStoreData)
};

/// A quest that the server lists counts until the season ends, and one that it does not until `freshResetTime`.
SharedList<EncPassQuest> BuildQuests(const std::vector<const ServerPassQuestData*>& rows,
                                     const std::vector<PassQuest>& listed, int64_t seasonEnd, int64_t freshResetTime)
{
    SharedList<EncPassQuest> quests;
    // The table rows decide which quests exist: a listed ID without a row is dropped, and a row
    // that is not listed starts at count 0 with 0 repeats.
    for (const ServerPassQuestData* row : rows) {
        const auto progress = std::ranges::find(listed, row->questID(), &PassQuest::questID);
        quests.push_back(progress != listed.end()
                             ? std::make_shared<EncPassQuest>(*row, seasonEnd, progress->qCnt, progress->endCnt)
                             : std::make_shared<EncPassQuest>(*row, freshResetTime, 0, 0));
    }
    return quests;
}

/// Only a login moves DayInitTime on, so after midnight it can lie in the past.
int64_t NextDayBoundary()
{
    const int64_t known = GameManager::DayInitTime();
    const int64_t overdue = UtcTime::NowMillis() - known;
    // At exactly the known boundary the day counts as over, hence the + 1: overdue by 0 gives
    // known plus one day, and overdue by 2.5 days gives 2 + 1 = 3 days, so the result lies ahead
    // of now.
    return overdue < 0 ? known : known + (overdue / MILLIS_PER_DAY + 1) * MILLIS_PER_DAY;
}

std::shared_ptr<EncPassQuest> FindQuest(const SharedList<EncPassQuest>& quests, uint16_t questId)
{
    return FindFirst(quests, [questId](const EncPassQuest& quest) { return quest.ID() == questId; });
}

QuestState StateOf(const std::shared_ptr<EncPassQuest>& quest)
{
    return quest ? quest->State() : QuestState::NONE;
}

} // namespace

void SeasonPass::SyncPassInfo(ReplyHandler onSync)
{
    const auto onReply = [this, onSync = std::move(onSync)](const Reply& reply) {
        if (reply.Ok()) ApplySeason(reply.json);
        if (onSync) onSync(reply);
    };
    NetworkManager::Instance()->SendOnlyHeader(Packet::PASS_SYNC, onReply);
}

// The order matters: fisheryID selects the table rows here and in SetClaims, and both end times
// must be stored before BuildQuests gets them. The quests are built anew, so a pointer taken
// before a sync no longer belongs to a quest held here.
void SeasonPass::ApplySeason(const Json& reply)
{
    const auto data = reply.As<PassQuestForSerialize>();
    fisheryID = data.fisheryID;
    premium = data.premium != 0;
    bounsRewardCost = data.maxLvPearl;
    SetPassLevel(data.passLv, data.pearlExp, data.nextPearlExp);
    startTime = data.startTime;
    endTime = data.endTime;
    dailyEndTime = NextDayBoundary();

    const ServerGameData& tables = GameManager::ServerGD();
    questDaily = BuildQuests(tables.GetPassQuestDailyData(fisheryID), data.passDailyQuestInfo, endTime, dailyEndTime);
    questSeason = BuildQuests(tables.GetPassQuestSeasonData(fisheryID), data.passSeasonQuestInfo, endTime, endTime);
    SetClaims(data.UserPassLevelUPReward);
    premiumProduct = data.passStoreData.empty() ? nullptr : data.passStoreData.front().Converted();
}

void SeasonPass::SetClaims(std::vector<PassReward> claims)
{
    // Must be filled first, since GetPassReward searches it. If the server lists levels 1 and 3
    // and the table has 1 to 4, levels 2 and 4 are appended with both flags 0, giving the order 1,
    // 3, 2, 4.
    passReward = std::move(claims);
    for (const ServerPassLVRewardData* row : GameManager::ServerGD().GetPassLevelRewardData(fisheryID))
        if (!GetPassReward(row->passLV)) passReward.push_back({row->passLV});
}

void SeasonPass::ResyncPassInfo(ReplyHandler onSync)
{
    PlayerHost::Current().ShowNotice("", Localization::Get("pass_resync"),
                                     [this, onSync = std::move(onSync)] { SyncPassInfo(onSync); });
}

void SeasonPass::SendQuestReward(const EncPassQuest& quest, ReplyHandler onEnd)
{
    // One handler serves both kinds of claim, so let one finish before starting the next; a second
    // would replace the handler of the first.
    onPassSync = std::move(onEnd);
    const auto onReply = [this](const Reply& reply) {
        // Applied before the handler runs, so that it can read the new level and claims; on a
        // refusal they stay as they were.
        if (reply.Ok()) {
            const auto data = reply.json.As<PassQuestForSerialize>();
            SetPassLevel(data.passLv, data.pearlExp, data.nextPearlExp);
            SetClaims(data.UserPassLevelUPReward);
        }
        CallOnce(onPassSync, reply);
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::PASS_QUEST_REWARD, quest.ProgressKeys(), onReply);
}

void SeasonPass::SendLevelReward(RewardType type, int32_t level, ReplyHandler onEnd)
{
    onPassSync = std::move(onEnd);
    NetworkManager::Instance()->SendWithDictionary(Packet::PASS_LEVEL_REWARD, {{"rType", type}, {"getLv", level}},
                                                   [this](const Reply& reply) { CallOnce(onPassSync, reply); });
}

void SeasonPass::SetPassLevel(int32_t level, int32_t nowExp, int32_t maxExp)
{
    passLv = level;
    pearlExp = nowExp;
    nextPearlExp = maxExp;
}

// Hands out a copy, so changing it does not mark a reward as claimed; SetPassRewarded does that.
std::optional<PassReward> SeasonPass::GetPassReward(int32_t level) const
{
    const auto claim = std::ranges::find(passReward, level, &PassReward::passLv);
    return claim != passReward.end() ? std::optional(*claim) : std::nullopt;
}

void SeasonPass::SetPassRewarded(bool premiumReward, int32_t level)
{
    const auto claim = std::ranges::find(passReward, level, &PassReward::passLv);
    // The conditional picks the field itself, so the 1 lands in the stored claim. A level without
    // an entry is ignored.
    if (claim != passReward.end()) (premiumReward ? claim->getPReward : claim->getReward) = 1;
}

std::shared_ptr<EncPassQuest> SeasonPass::GetDailyQuest(uint16_t questId) const
{
    return FindQuest(questDaily, questId);
}

std::shared_ptr<EncPassQuest> SeasonPass::GetSeasonQuest(uint16_t questId) const
{
    return FindQuest(questSeason, questId);
}

QuestState SeasonPass::DailyQuestState(uint16_t questId) const
{
    return StateOf(GetDailyQuest(questId));
}

QuestState SeasonPass::SeasonQuestState(uint16_t questId) const
{
    return StateOf(GetSeasonQuest(questId));
}

// Only the daily quests are offered item uses; the other two overloads reach the season quests as
// well.
void SeasonPass::CheckQuestUpdate(QuestTypeID type, SortID item, int32_t count)
{
    for (const auto& quest : questDaily) quest->CountItemUse(type, item, count);
    OnQuestsCounted();
}

void SeasonPass::CheckQuestUpdate(QuestTypeID type, int32_t count)
{
    for (const auto& quest : questDaily) quest->CountEvent(type, count);
    for (const auto& quest : questSeason) quest->CountEvent(type, count);
    OnQuestsCounted();
}

void SeasonPass::CheckQuestUpdate(const CaughtFish& fish)
{
    for (const auto& quest : questDaily) quest->CountCatch(fish);
    for (const auto& quest : questSeason) quest->CountCatch(fish);
    OnQuestsCounted();
}

bool SeasonPass::CheckLevelRewardAlarm() const
{
    return std::ranges::any_of(passReward, [this](const PassReward& claim) {
        const auto* row = GameManager::ServerGD().PassLVRewardData.Find(
            [&](const auto& level) { return level.fisheryID == fisheryID && level.passLV == claim.passLv; });
        // A level without a row, without a normal reward or above the player's is skipped before
        // either flag is read. At passLv 5, a level 4 claim with getReward 1 and getPReward 0
        // raises the alarm only with the premium pass.
        if (!row || row->normalSortID() == SortID::NONE || passLv < claim.passLv) return false;
        return claim.getReward == 0 || (premium && claim.getPReward == 0);
    });
}

bool SeasonPass::CheckDailyAlarm() const
{
    return std::ranges::any_of(questDaily, &EncQuest::DoneQuest);
}

bool SeasonPass::CheckSeasonAlarm() const
{
    return std::ranges::any_of(questSeason, &EncQuest::DoneQuest);
}

bool SeasonPass::CheckSeasonTabAlarm(int32_t tabId) const
{
    return std::ranges::any_of(
        questSeason, [tabId](const auto& quest) { return quest->DoneQuest() && quest->GameData().tabID == tabId; });
}

} // namespace tw
