#pragma once

#include "engine/scene/Signal.h"
#include "foundation/Singleton.h"
#include "net/Reply.h"
#include "player/SharedList.h"
#include "player/pass/EncPassQuest.h"
#include "player/store/ProductItem.h"

#include <optional>

namespace tw {

/// Which of one level's two rewards have been claimed.
struct PassReward {
    uint16_t passLv = 0;
    uint8_t getReward = 0;
    uint8_t getPReward = 0;

    TW_JSON_FIELDS(passLv, getReward, getPReward)
};

/// The running season of the pass. The server decides level, pearls and claims; the quests are counted here, and every
/// step is reported. Every request calls back on every code, after the reply has been applied.
class SeasonPass : public Singleton<SeasonPass> {
public:
    enum class RewardType { FREE, PREMIUM };

    /// What MaxPassXp is at the top level.
    static constexpr int32_t TOP_LEVEL_XP = 9999;

    void SyncPassInfo(ReplyHandler onSync);

    /// Tells the player that the pass has changed, and syncs once that is confirmed.
    void ResyncPassInfo(ReplyHandler onSync);

    /// Takes level, pearls and claims from the reply. The caller moves the quest on with SetCompleted.
    void SendQuestReward(const EncPassQuest& quest, ReplyHandler onEnd);

    /// Takes nothing from the reply. The caller uses SetPassLevel and SetPassRewarded.
    void SendLevelReward(RewardType type, int32_t level, ReplyHandler onEnd);

    uint16_t FisheryID() const { return fisheryID; }

    /// The season (ms, server clock); 0 to 0 before the first sync.
    int64_t StartTime() const { return startTime; }
    int64_t EndTime() const { return endTime; }

    /// When the daily quests of the last sync end.
    int64_t DailyEndTime() const { return dailyEndTime; }

    /// The level, the pearls collected within it, and the pearls that the next one needs.
    int32_t PassLevel() const { return passLv; }
    int32_t NowPassXp() const { return pearlExp; }
    int32_t MaxPassXp() const { return nextPearlExp; }
    bool IsTopLevel() const { return nextPearlExp == TOP_LEVEL_XP; }
    void SetPassLevel(int32_t level, int32_t nowExp, int32_t maxExp);

    /// The pearls that one bonus box costs at the top level.
    int32_t BonusRewardCost() const { return bounsRewardCost; }

    bool Premium() const { return premium; }
    void SetEnablePremium() { premium = true; }

    /// Null, and 0, when the premium pass is not on sale.
    std::shared_ptr<ProductItem> GetPremiumProduct() const { return premiumProduct; }
    int64_t PremiumBuyLimitTime() const { return premiumProduct ? premiumProduct->LimitTime : 0; }

    /// The server's entries, and then an unclaimed one for every other level of the table.
    const std::vector<PassReward>& MyPassReward() const { return passReward; }
    std::optional<PassReward> GetPassReward(int32_t level) const;
    void SetPassRewarded(bool premiumReward, int32_t level);

    /// In table order.
    const SharedList<EncPassQuest>& MyPassQuestDaily() const { return questDaily; }
    const SharedList<EncPassQuest>& MyPassQuestSeason() const { return questSeason; }

    /// Null, and NONE, for a quest that is not held.
    std::shared_ptr<EncPassQuest> GetDailyQuest(uint16_t questId) const;
    std::shared_ptr<EncPassQuest> GetSeasonQuest(uint16_t questId) const;
    QuestState DailyQuestState(uint16_t questId) const;
    QuestState SeasonQuestState(uint16_t questId) const;

    /// Counts the use of a battle item.
    void CheckQuestUpdate(QuestTypeID type, SortID item, int32_t count);

    /// Counts a rival battle begun, rival battles won, or a championship rank.
    void CheckQuestUpdate(QuestTypeID type, int32_t count);

    /// Counts a landed fish.
    void CheckQuestUpdate(const CaughtFish& fish);

    /// Whether a reward waits.
    bool CheckLevelRewardAlarm() const;
    bool CheckDailyAlarm() const;
    bool CheckSeasonAlarm() const;
    bool CheckSeasonTabAlarm(int32_t tabId) const;

    /// After every CheckQuestUpdate: the alarms may have changed.
    Signal<> OnQuestsCounted;

private:
    void ApplySeason(const Json& reply);
    void SetClaims(std::vector<PassReward> claims);

    uint16_t fisheryID = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
    int64_t dailyEndTime = 0;
    bool premium = false;
    int32_t bounsRewardCost = 0;
    int32_t passLv = 0;
    int32_t pearlExp = 0;
    int32_t nextPearlExp = 0;
    SharedList<EncPassQuest> questDaily;
    SharedList<EncPassQuest> questSeason;
    std::vector<PassReward> passReward;
    std::shared_ptr<ProductItem> premiumProduct;
    ReplyHandler onPassSync;
};

} // namespace tw
