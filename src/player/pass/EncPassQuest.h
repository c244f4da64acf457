#pragma once

#include "core/kinds/SortID.h"
#include "player/CaughtFish.h"
#include "player/quest/EncQuest.h"

namespace tw {

class Json;
struct ServerPassQuestData;

/// One daily or season quest of the pass. It goes on counting after it is done.
class EncPassQuest final : public EncQuest {
public:
    EncPassQuest(const ServerPassQuestData& row, int64_t resetTime, int32_t count, uint8_t loopCount);

    const ServerPassQuestData& GameData() const { return *questData; }
    uint16_t FisheryID() const;

    /// The repeats already claimed.
    uint8_t LoopCount() const { return loopCount; }

    void UpdateQuestCount(int32_t count) override;

    /// Stores the count and reports it, changed or not. From the reset time on, the count falls to 0 instead, nothing
    /// is sent and the answer is false.
    bool SetQuestCount(int32_t count);

    /// After a granted claim: begins the next repeat, or ends the quest after the last. Acts only on a DONE quest.
    void SetCompleted();

    /// Each counts what happened, if this quest asks for it.
    void CountItemUse(QuestTypeID type, SortID item, int32_t count);
    void CountEvent(QuestTypeID type, int32_t count);
    void CountCatch(const CaughtFish& fish);

    /// The keys that name this quest and its count in a request.
    Json ProgressKeys() const;

private:
    void AddToCount(int32_t amount);
    void SendPassQuestInfo() const;

    const ServerPassQuestData* questData;
    int64_t resetTime;
    uint8_t loopCount;
};

} // namespace tw
