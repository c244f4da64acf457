#pragma once

#include "core/kinds/Quests.h"

#include <cstdint>

namespace tw {

struct ServerQuestDailyData;
struct ServerQuestMainData;

/// The player's progress in one quest.
class EncQuest {
public:
    virtual ~EncQuest() = default;

    /// The id of its table row.
    uint16_t ID() const { return questID; }
    int32_t Count() const { return questCount; }
    QuestState State() const { return questState; }
    void SetState(QuestState value) { questState = value; }

    /// Stores the count and derives the state from it.
    virtual void UpdateQuestCount(int32_t count) = 0;

    /// The reward waits.
    bool DoneQuest() const { return questState == QuestState::DONE; }

    /// The reward was taken, or the chain has ended.
    bool CompletedQuest() const { return questState == QuestState::OVER; }

protected:
    explicit EncQuest(uint16_t id) : questID(id) {}

    uint16_t questID;
    QuestState questState = QuestState::ING;
    int32_t questCount = 0;
};

/// The current stage of one fishery's chain. It is done at a count of exactly 1.
class EncQuestMain final : public EncQuest {
public:
    /// The row that ends a chain gives a quest that is OVER, whatever the count.
    EncQuestMain(uint16_t id, uint16_t fisheryId, int32_t count);

    uint16_t FisheryID() const { return fisheryID; }

    /// Its table row, or null.
    const ServerQuestMainData* GameData() const;

    /// Whether its row is the one that ends the chain.
    bool EndsChain() const;

    /// The state that the lobby last announced.
    QuestState ShowState() const { return showState; }
    void SetShowState(QuestState value) { showState = value; }

    void UpdateQuestCount(int32_t count) override;

private:
    uint16_t fisheryID;
    QuestState showState = QuestState::NONE;
};

/// A quest that counts until its reset time.
class EncQuestDaily final : public EncQuest {
public:
    /// Count and state apply only while the reset time lies ahead.
    EncQuestDaily(const ServerQuestDailyData& row, int64_t resetTime, int32_t count, QuestState state);

    const ServerQuestDailyData& GameData() const { return *row; }

    /// A count of 0 starts it afresh; any other leaves a quest that is not ING in its state.
    void UpdateQuestCount(int32_t count) override;

    /// From the reset time on, the count falls to 0 instead and the answer is false.
    bool SetQuestCount(int32_t count);

private:
    const ServerQuestDailyData* row;
    int64_t resetTime;
};

} // namespace tw
