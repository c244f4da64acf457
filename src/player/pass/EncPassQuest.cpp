/*
 * Follows the progress of one pass quest. The Count functions check whether an event fits the
 * quest's type, then add to the count or replace it. Both ways end in SetQuestCount, which checks
 * the reset time, derives the state and reports the count to the server. SetCompleted closes a
 * finished round and starts the next one if there are rounds left.
 */
#include "player/pass/EncPassQuest.h"

#include "core/tables/QuestRows.h"
#include "foundation/UtcTime.h"
#include "net/NetworkManager.h"

#include <algorithm>
#include <limits>

namespace tw {

// Keeps a pointer to the row, which therefore has to outlive the quest. The starting count sets
// the state but is not sent.
EncPassQuest::EncPassQuest(const ServerPassQuestData& row, int64_t resetTime, int32_t count, uint8_t loopCount)
    : EncQuest(row.questID()), questData(&row), resetTime(resetTime), loopCount(loopCount)
{
    UpdateQuestCount(count);
}

uint16_t EncPassQuest::FisheryID() const
{
    return questData->fisheryID;
}

void EncPassQuest::UpdateQuestCount(int32_t count)
{
    questCount = count;
    // With a target of 10 and 3 rounds, a count of 9 is ING. A count of 10 is DONE after 1
    // completed round and OVER after 3.
    if (count < questData->targetCnt())
        questState = QuestState::ING;
    else
        questState = loopCount == questData->loopCnt ? QuestState::OVER : QuestState::DONE;
}

bool EncPassQuest::SetQuestCount(int32_t count)
{
    // From the reset time on, the count falls to 0, nothing is sent and the result is false.
    const bool counting = UtcTime::NowMillis() < resetTime;
    UpdateQuestCount(counting ? count : 0);
    if (counting) SendPassQuestInfo();
    return counting;
}

void EncPassQuest::SetCompleted()
{
    if (!DoneQuest()) return;
    // The last round keeps its count; an earlier one starts again at 0, without a message to the
    // server.
    if (++loopCount == questData->loopCnt)
        questState = QuestState::OVER;
    else
        UpdateQuestCount(0);
}

void EncPassQuest::CountItemUse(QuestTypeID type, SortID item, int32_t count)
{
    if (questData->questType() == type && questData->sortID() == item) AddToCount(count);
}

void EncPassQuest::CountEvent(QuestTypeID type, int32_t count)
{
    using enum QuestTypeID;
    if (questData->questType() != type) return;
    if (type == PASSSEASON_WIN_RIVAL) AddToCount(count);
    if (type == PASSDAILY_JOIN_RIVAL) AddToCount(1);
    // The row's count is an upper limit here: with 5, a value of 3 completes one step and 6 does
    // nothing.
    if (type == PASSSEASON_RANK_CHAMP && count <= questData->count()) SetQuestCount(1);
}

void EncPassQuest::CountCatch(const CaughtFish& fish)
{
    using enum QuestTypeID;
    const ServerPassQuestData& row = *questData;
    if (row.fisheryID != fish.fisheryID) return;

    // Record quests store the best catch in the count: at 300, a catch of 250 changes nothing and
    // 320 replaces it.
    const bool beatsPoints = fish.point > questCount;
    switch (row.questType()) {
    case PASSDAILY_CATCHFISH: AddToCount(1); break;
    case PASSDAILY_CATCHFISH_TYPE:
        if (fish.fishType == row.fishType()) AddToCount(1);
        break;
    case PASSSEASON_COLLECT_POINT: AddToCount(fish.point); break;
    case PASSSEASON_RECORD_POINT:
        if (beatsPoints) SetQuestCount(fish.point);
        break;
    case PASSSEASON_RECORD_POINT_TYPE:
        if (fish.fishType == row.fishType() && beatsPoints) SetQuestCount(fish.point);
        break;
    case PASSSEASON_CATCHFISH_ID_POINT:
        if (fish.fishID == row.fishID() && beatsPoints) SetQuestCount(fish.point);
        break;
    case PASSSEASON_CATCHFISH_ID_STAR:
        // Unlike points, an equal number of stars is stored and sent again.
        if (fish.fishID == row.fishID() && fish.star >= questCount) SetQuestCount(fish.star);
        break;
    case PASSSEASON_COLLECT_STAR_ID:
        if (fish.fishID == row.fishID()) AddToCount(fish.star);
        break;
    default: break;
    }
}

void EncPassQuest::AddToCount(int32_t amount)
{
    // Added in 64 bits and capped, so 2147483600 plus 100 gives 2147483647 instead of overflowing.
    const int64_t total = int64_t{questCount} + amount;
    SetQuestCount(static_cast<int32_t>(std::min<int64_t>(total, std::numeric_limits<int32_t>::max())));
}

void EncPassQuest::SendPassQuestInfo() const
{
    NetworkManager::Instance()->SendWithDictionary(Packet::PASS_QUEST_PROGRESS, ProgressKeys(), {}, Blocking::NO);
}

Json EncPassQuest::ProgressKeys() const
{
    // Sends the whole count, not the latest gain.
    return {{"qType", questData->QuestPeriod()}, {"questID", questID}, {"qCnt", questCount}};
}

} // namespace tw
