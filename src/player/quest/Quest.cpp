/*
 * Holds the main and daily quests, built from the sync reply and the daily table, and moves them
 * on as the game reports steps. A step is stored in the quest first and then sent, because the
 * request reads the count back from it. Completing a quest changes only what is held here, apart
 * from the daily quest that counts rewarded ones, whose new count is sent. A sync replaces the
 * quest objects, so look a quest up again afterwards. The syncs share one stored handler.
 */
#include "player/quest/Quest.h"

#include "data/GameManager.h"
#include "data/StageManager.h"
#include "foundation/PrefKey.h"
#include "net/NetworkManager.h"
#include "player/CallOnce.h"
#include "player/user/UserData.h"

#include <algorithm>

namespace tw {
namespace {

struct QuestMain {
    uint16_t mainQuestID = 0;
    uint16_t FisheryID = 0;
    int32_t qCnt = 0;

    TW_JSON_FIELDS(mainQuestID, FisheryID, qCnt)
};

/// A daily quest whose reward was taken today.
struct QuestDaily {
    uint16_t dailyQuestID = 0;
    int32_t questCount = 0;

    TW_JSON_FIELDS(dailyQuestID, questCount)
};

// The running count of a daily quest, applied after any QuestDaily entry with the same ID.
struct QuestDailyInfo {
    uint16_t dailyQuestID = 0;
    uint8_t qCnt = 0;

    TW_JSON_FIELDS(dailyQuestID, qCnt)
};

// The reply has room for both kinds of quest whichever sync was asked for; Lists decides which
// part is taken over.
struct QuestForSerialize {
    std::vector<QuestMain> questMain;
    std::vector<QuestDaily> questDaily;
    std::vector<QuestDailyInfo> qDailyInfo;
    int64_t dailyQuestLimitTime = 0;

    TW_JSON_FIELDS(questMain, questDaily, qDailyInfo, dailyQuestLimitTime)
};

SharedList<EncQuestMain> MainQuestsOf(const QuestForSerialize& data)
{
    SharedList<EncQuestMain> quests;
    for (const QuestMain& quest : data.questMain)
        quests.push_back(std::make_shared<EncQuestMain>(quest.mainQuestID, quest.FisheryID, quest.qCnt));
    return quests;
}

SharedList<EncQuestDaily> DailyQuestsOf(const QuestForSerialize& data)
{
    SharedList<EncQuestDaily> quests;
    // Walks the table and not the reply, so a quest that the server does not mention still
    // appears, at count 0 and ING, and an entry for a row not given at the player's level is
    // dropped.
    for (const ServerQuestDailyData& row : GameManager::ServerGD().QuestDailyData) {
        if (!row.GivenAtLevel(UserData::Instance().Level())) continue;
        const auto rewarded = std::ranges::find(data.questDaily, row.questID(), &QuestDaily::dailyQuestID);
        const bool isOver = rewarded != data.questDaily.end();
        quests.push_back(std::make_shared<EncQuestDaily>(row, data.dailyQuestLimitTime,
                                                         isOver ? rewarded->questCount : 0,
                                                         isOver ? QuestState::OVER : QuestState::ING));

        // Comes second so that the running count wins. With a target of 5, a qCnt of 5 turns an
        // ING quest DONE; a rewarded one stays OVER for any qCnt but 0, which starts it afresh.
        const auto progress = std::ranges::find(data.qDailyInfo, row.questID(), &QuestDailyInfo::dailyQuestID);
        if (progress != data.qDailyInfo.end()) quests.back()->SetQuestCount(progress->qCnt);
    }
    return quests;
}

// No reply handler is passed, so the count held here stands whatever the server answers.
void SendMainQuestInfo(const EncQuestMain& quest)
{
    NetworkManager::Instance()->SendWithDictionary(
        Packet::MAIN_QUEST_PROGRESS, {{"mainQuestID", quest.ID()}, {"qCnt", quest.Count()}}, {}, Blocking::NO);
}

void SendDailyQuestInfo(const EncQuestDaily& quest)
{
    NetworkManager::Instance()->SendWithDictionary(
        Packet::DAILY_QUEST_PROGRESS, {{"dailyQuestID", quest.ID()}, {"qCnt", quest.Count()}}, {}, Blocking::NO);
}

} // namespace

void Quest::SyncMyQuest(ReplyHandler onSync)
{
    // Older versions kept the quests on the device.
    if (Prefs::HasKey(PrefKey::QuestMain)) {
        Prefs::DeleteKey(PrefKey::QuestMain);
        Prefs::DeleteKey(PrefKey::QuestDaily);
    }
    Sync(Lists::BOTH, std::move(onSync));
}

void Quest::SyncMyQuestMain(ReplyHandler onSync)
{
    Sync(Lists::MAIN, std::move(onSync));
}

void Quest::SyncMyQuestDaily(ReplyHandler onSync)
{
    Sync(Lists::DAILY, std::move(onSync));
}

void Quest::Sync(Lists lists, ReplyHandler onSync)
{
    // There is room for one handler only, so a sync started before the last reply has arrived
    // replaces the handler that was waiting.
    onQuestSync = std::move(onSync);
    NetworkManager::Instance()->SendOnlyHeader(Packet::QUEST_SYNC,
                                               [this, lists](const Reply& reply) { OnSync(lists, reply); });
}

// The lists are replaced before the handler runs, so it sees the new quests. A failed sync that
// includes the main quests ends in the error box without a call; a failed daily one reaches the
// handler, which must therefore check the reply itself.
void Quest::OnSync(Lists lists, const Reply& reply)
{
    if (reply.Ok()) {
        const auto data = reply.json.As<QuestForSerialize>();
        if (lists != Lists::DAILY) questMain = MainQuestsOf(data);
        if (lists != Lists::MAIN) {
            questDaily = DailyQuestsOf(data);
            dailyLimitTime = data.dailyQuestLimitTime;
        }
    } else if (lists != Lists::DAILY) {
        return NetworkManager::Instance()->NetworkError();
    }
    CallOnce(onQuestSync, reply);
}

uint16_t Quest::CurrentFisheryID() const
{
    return StageManager::Instance().CurrentFisheryID();
}

std::shared_ptr<EncQuestMain> Quest::GetMainQuest(uint16_t questId) const
{
    return FindFirst(questMain, [questId](const auto& quest) { return quest.ID() == questId; });
}

std::shared_ptr<EncQuestMain> Quest::MainQuestOnFishery(uint16_t fisheryId) const
{
    return FindFirst(questMain, [fisheryId](const auto& quest) { return quest.FisheryID() == fisheryId; });
}

FisheryStatus Quest::GetFisheryLockStatus(uint16_t fisheryId) const
{
    // Holding a quest there is what unlocks a fishery, even if that quest is OVER.
    return MainQuestOnFishery(fisheryId) ? FisheryStatus::UNLOCKED : FisheryStatus::LOCKED;
}

uint16_t Quest::CurrentMainQuestID() const
{
    const auto quest = CurrentMainQuest();
    return quest ? quest->ID() : 0;
}

int32_t Quest::CurrentMainQuestCount() const
{
    const auto quest = CurrentMainQuest();
    return quest ? quest->Count() : 0;
}

QuestState Quest::CurrentMainQuestState() const
{
    const auto quest = CurrentMainQuest();
    return quest ? quest->State() : QuestState::NONE;
}

bool Quest::CurrentMainQuestOver() const
{
    const auto quest = CurrentMainQuest();
    return quest && quest->EndsChain();
}

bool Quest::CheckQuestShow() const
{
    if (GameManager::gameMode() != GameMode::PVE) return false;
    const auto quest = CurrentMainQuest();
    // ShowState starts as NONE, so a quest that becomes DONE qualifies until SetShowState records
    // DONE. The next stage is a new object and starts at NONE again, as does each main quest after
    // a sync.
    return quest && quest->DoneQuest() && quest->ShowState() != quest->State();
}

// A count of 1 makes the quest DONE, so a repeated call finds it no longer ING and sends nothing.
bool Quest::UpdateQuestMain(uint16_t questId, uint8_t count)
{
    const auto quest = GetMainQuest(questId);
    if (!quest || quest->State() != QuestState::ING) return false;
    quest->UpdateQuestCount(count);
    SendMainQuestInfo(*quest);
    return true;
}

void Quest::CompleteQuestMain(uint16_t questId)
{
    const auto quest = GetMainQuest(questId);
    if (!quest || !quest->DoneQuest()) return;
    std::erase(questMain, quest);
    // Stages of a chain have consecutive IDs: quest 104 is followed by 105 at count 0, which is
    // ING, or OVER if its row ends the chain. The new quest belongs to the current fishery, so
    // call this while the player is at the fishery of the finished one.
    questMain.push_back(std::make_shared<EncQuestMain>(questId + 1, CurrentFisheryID(), 0));
}

std::shared_ptr<EncQuestDaily> Quest::GetDailyQuest(uint16_t questId) const
{
    return FindFirst(questDaily, [questId](const auto& quest) { return quest.ID() == questId; });
}

std::shared_ptr<EncQuestDaily> Quest::DailyQuestOfType(QuestTypeID type) const
{
    return FindFirst(questDaily, [type](const auto& quest) { return quest.GameData().questType() == type; });
}

QuestState Quest::DailyQuestState(uint16_t questId) const
{
    const auto quest = GetDailyQuest(questId);
    return quest ? quest->State() : QuestState::NONE;
}

int32_t Quest::GetQuestDailyProgress(uint16_t questId) const
{
    const auto quest = GetDailyQuest(questId);
    return quest ? quest->Count() : 0;
}

// Reads the table, so it also answers for a quest that is not held; an ID without a row gives 0.
uint8_t Quest::GetQuestDailyCondition(uint16_t questId) const
{
    const ServerQuestDailyData* row = GameManager::ServerGD().GetQuestDailyData(questId);
    return row ? row->count() : 0;
}

float Quest::GetDailyQuestProgressRatio(uint16_t questId) const
{
    const float target = GetQuestDailyCondition(questId);
    // The check for 0 avoids a division by zero. With a target of 5, a count of 2 gives 0.4, and a
    // count of 7 gives 1.4, cut to 1.
    return target == 0 ? 0 : std::min(static_cast<float>(GetQuestDailyProgress(questId)) / target, 1.0f);
}

// Counts OVER quests only; one that is DONE and waits for its claim is left out.
uint8_t Quest::GetQuestDailyCompletedCount() const
{
    return static_cast<uint8_t>(CountAll(questDaily, std::mem_fn(&EncQuest::CompletedQuest)));
}

bool Quest::UpdateQuestDaily(QuestTypeID type)
{
    const auto quest = DailyQuestOfType(type);
    if (!quest || quest->State() != QuestState::ING) return false;

    // While the day lasts, count 2 becomes 3 and is sent. After its end SetQuestCount has already
    // reset the old quest to 0, and the step goes to the synced one below.
    if (quest->SetQuestCount(quest->Count() + 1)) {
        CheckDailyQuestAlarm();
        SendDailyQuestInfo(*quest);
        return true;
    }
    // The server's new day starts at 0, so the first step of the day is reported, or the next login would undo it.
    SyncMyQuestDaily([this, type](const Reply& reply) {
        // The sync has replaced the list, so the quest must be found again by type; the one from
        // before is no longer held.
        const auto renewed = DailyQuestOfType(type);
        if (!renewed || !reply.Ok() || !renewed->SetQuestCount(1)) return;
        CheckDailyQuestAlarm();
        SendDailyQuestInfo(*renewed);
    });
    return false;
}

void Quest::CompleteQuestDaily(uint16_t questId)
{
    const auto quest = GetDailyQuest(questId);
    if (!quest || !quest->DoneQuest()) return;
    // OVER has to be set first, because CheckQuestDailyDone counts OVER quests. The alarm comes
    // last, since that count may have made another quest DONE.
    quest->SetState(QuestState::OVER);
    CheckQuestDailyDone();
    CheckDailyQuestAlarm();
}

void Quest::CheckQuestDailyDone()
{
    const auto quest = DailyQuestOfType(QuestTypeID::DAILY_DONEQUEST);
    const uint8_t completed = GetQuestDailyCompletedCount();
    // Goes on only if the number has grown: with count 1 and two rewarded quests it stores and
    // sends 2, and a second call does nothing.
    if (!quest || quest->State() != QuestState::ING || quest->Count() >= completed) return;
    if (quest->SetQuestCount(completed)) SendDailyQuestInfo(*quest);
}

void Quest::GiveDailyQuestsOfLevel(int32_t level)
{
    // Before the first sync there is no day to count for, and a quest with reset time 0 would
    // refuse every count.
    if (dailyLimitTime == 0) return;
    SharedList<EncQuestDaily> quests;
    for (const ServerQuestDailyData& row : GameManager::ServerGD().QuestDailyData) {
        if (!row.GivenAtLevel(level)) continue;
        // Until now the server counted nothing for a quest that the player was not given.
        const auto held = GetDailyQuest(row.questID());
        // A quest already held is kept as the same object, with its count and state. The search
        // needs the old list, so that is replaced only after the loop; rows not given at this
        // level drop out.
        quests.push_back(held ? held : std::make_shared<EncQuestDaily>(row, dailyLimitTime, 0, QuestState::ING));
    }
    questDaily = std::move(quests);
}

bool Quest::HasDailyReward() const
{
    return std::ranges::any_of(questDaily, &EncQuest::DoneQuest);
}

} // namespace tw
