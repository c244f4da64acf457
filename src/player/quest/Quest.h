#pragma once

#include "engine/scene/Signal.h"
#include "foundation/Singleton.h"
#include "net/Reply.h"
#include "player/SharedList.h"
#include "player/quest/EncQuest.h"

namespace tw {

/// The quests give only LOCKED and UNLOCKED.
enum class FisheryStatus { LOCKED, PLAYING, UNLOCKED };

/// The player's main quest at each open fishery, and the daily quests. Progress is counted here and reported without
/// waiting; rewards are claimed by the screens. A quest that is not held has id 0, count 0 and state NONE.
class Quest : public Singleton<Quest> {
public:
    const SharedList<EncQuestMain>& MyQuestMain() const { return questMain; }

    /// One for each row of the table, in its order.
    const SharedList<EncQuestDaily>& MyQuestDaily() const { return questDaily; }

    /// These two call back only on success; a refusal shows the network error box.
    void SyncMyQuest(ReplyHandler onSync);
    void SyncMyQuestMain(ReplyHandler onSync);

    /// Calls back on every code.
    void SyncMyQuestDaily(ReplyHandler onSync);

    // Main quests

    uint16_t CurrentFisheryID() const;

    /// Null for a fishery that is still locked.
    std::shared_ptr<EncQuestMain> MainQuestOnFishery(uint16_t fisheryId) const;
    FisheryStatus GetFisheryLockStatus(uint16_t fisheryId) const;

    std::shared_ptr<EncQuestMain> CurrentMainQuest() const { return MainQuestOnFishery(CurrentFisheryID()); }
    uint16_t CurrentMainQuestID() const;
    int32_t CurrentMainQuestCount() const;
    QuestState CurrentMainQuestState() const;
    bool CurrentMainQuestOver() const;

    /// Whether the current quest is done and the lobby has yet to announce that. Never outside the normal game mode.
    bool CheckQuestShow() const;

    /// Sets and reports the count of a quest in progress; false for any other.
    bool UpdateQuestMain(uint16_t questId, uint8_t count);

    /// After its reward: replaces a done quest by the next of the current fishery's chain.
    void CompleteQuestMain(uint16_t questId);

    // Daily quests

    std::shared_ptr<EncQuestDaily> GetDailyQuest(uint16_t questId) const;
    QuestState DailyQuestState(uint16_t questId) const;
    int32_t GetQuestDailyProgress(uint16_t questId) const;
    uint8_t GetQuestDailyCondition(uint16_t questId) const;

    /// From 0 to 1; 0 when the target is 0.
    float GetDailyQuestProgressRatio(uint16_t questId) const;
    uint8_t GetQuestDailyCompletedCount() const;

    /// Counts and reports one step of a quest in progress. Once the day has ended it syncs the new day's quests
    /// instead, counts the step there without a report, and answers false.
    bool UpdateQuestDaily(QuestTypeID type);

    /// After its reward: ends a done quest.
    void CompleteQuestDaily(uint16_t questId);

    /// Lets the quest that counts rewarded quests catch up.
    void CheckQuestDailyDone();

    /// Adds the daily quests that are given from this level on, so that a player who reaches it is asked for them the
    /// same day and not only after the next sync.
    void GiveDailyQuestsOfLevel(int32_t level);

    /// Whether a daily reward waits.
    bool HasDailyReward() const;

    /// Raises OnDailyQuestAlarm, as every daily step and reward does.
    void CheckDailyQuestAlarm() { OnDailyQuestAlarm(HasDailyReward()); }

    /// With HasDailyReward.
    Signal<bool> OnDailyQuestAlarm;

private:
    enum class Lists { MAIN, DAILY, BOTH };

    void Sync(Lists lists, ReplyHandler onSync);
    void OnSync(Lists lists, const Reply& reply);
    std::shared_ptr<EncQuestMain> GetMainQuest(uint16_t questId) const;
    std::shared_ptr<EncQuestDaily> DailyQuestOfType(QuestTypeID type) const;

    SharedList<EncQuestMain> questMain;
    SharedList<EncQuestDaily> questDaily;
    /// The end of the day that the daily quests count for; 0 before they have been synced.
    int64_t dailyLimitTime = 0;
    ReplyHandler onQuestSync;
};

} // namespace tw
