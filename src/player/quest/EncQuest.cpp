/*
 * Derives the state of main and daily quests from their counts. A new count goes through
 * UpdateQuestCount, so count and state change together; a main quest that ends its chain skips
 * this on construction and keeps count 0.
 */
#include "player/quest/EncQuest.h"

#include "data/GameManager.h"
#include "foundation/UtcTime.h"

namespace tw {

EncQuestMain::EncQuestMain(uint16_t id, uint16_t fisheryId, int32_t count) : EncQuest(id), fisheryID(fisheryId)
{
    if (EndsChain())
        questState = QuestState::OVER;
    else
        UpdateQuestCount(count);
}

const ServerQuestMainData* EncQuestMain::GameData() const
{
    return GameManager::ServerGD().GetMainQuestData(questID);
}

bool EncQuestMain::EndsChain() const
{
    const ServerQuestMainData* row = GameData();
    return row && row->questType() == QuestTypeID::MAIN_OVER_LAST;
}

void EncQuestMain::UpdateQuestCount(int32_t count)
{
    questCount = count;
    questState = count == 1 ? QuestState::DONE : QuestState::ING;
}

EncQuestDaily::EncQuestDaily(const ServerQuestDailyData& row, int64_t resetTime, int32_t count, QuestState state)
    : EncQuest(row.questID()), row(&row), resetTime(resetTime)
{
    // The given state goes in last, since the count alone yields only ING or DONE. Past the reset
    // time it is dropped.
    if (SetQuestCount(count)) questState = state;
}

// DONE is entered only from ING: with a target of 3, counts 2 and 3 give ING and then DONE, while
// an OVER quest stays OVER.
void EncQuestDaily::UpdateQuestCount(int32_t count)
{
    questCount = count;
    if (count == 0)
        questState = QuestState::ING;
    else if (questState == QuestState::ING && count >= row->count())
        questState = QuestState::DONE;
}

bool EncQuestDaily::SetQuestCount(int32_t count)
{
    const bool counting = UtcTime::NowMillis() < resetTime;
    UpdateQuestCount(counting ? count : 0);
    return counting;
}

} // namespace tw
