/*
 * Works out the state of the attendance and fishing festa events from the player's progress, the
 * reward tables and the clock. Nothing is stored as a status, so a change of step, count or time
 * shows at the next call.
 */
#include "player/event/EncGameEvent.h"

#include "data/GameManager.h"
#include "foundation/UtcTime.h"
#include "player/event/GameEventManager.h"

namespace tw {

bool EncGameEvent::HasEnded() const
{
    const auto event = GameEventManager::Instance().GetGameEventData(ID());
    // An event that is not listed counts as not ended, and one whose end time is exactly now still
    // runs.
    return event && event->endTime < UtcTime::NowMillis();
}

GameEventStatus EncAttendanceEvent::EventStatus() const
{
    if (HasEnded() || std::cmp_equal(Step(), GameManager::ServerGD().AttendanceReward.size()))
        return GameEventStatus::OVER;
    // At step 3, a count of 4 is DONE, while 3 or 0 is ING.
    return Count() == 0 || Count() == Step() ? GameEventStatus::ING : GameEventStatus::DONE;
}

void EncAttendanceEvent::UpdateCount(int32_t count)
{
    if (count != 0 || Count() != 1) return;
    progress.eventCnt = 0;
    const auto isNextDay = [this](const ServerAttendanceReward& row) { return row.attRewardID - 1 == Step(); };
    // At step 2 a row with attRewardID 3 moves the step to 3; without that row it stays 2.
    if (GameManager::ServerGD().AttendanceReward.Find(isNextDay)) ++progress.eventStep;
}

const ServerFishingFestaReward* EncFishingFestaEvent::GameData() const
{
    return GameManager::ServerGD().FishingFestaReward.Find([this](const auto& row) { return row.festaStep == Step(); });
}

GameEventStatus EncFishingFestaEvent::EventStatus() const
{
    if (HasEnded()) return GameEventStatus::OVER;
    const int64_t now = UtcTime::NowMillis();
    // The player's own window, with both ends included.
    if (now < StartTime() || EndTime() < now) return GameEventStatus::WAIT;

    const ServerFishingFestaReward* row = GameData();
    if (!row) return GameEventStatus::OVER;
    return Count() < row->festaTargetCnt ? GameEventStatus::ING : GameEventStatus::DONE;
}

int32_t EncFishingFestaEvent::TargetCount() const
{
    const ServerFishingFestaReward* row = GameData();
    return row ? row->festaTargetCnt : 0;
}

void EncFishingFestaEvent::SetProgress(int32_t step, int32_t count, int64_t startTime, int64_t endTime)
{
    progress.eventStep = step;
    progress.eventCnt = count;
    progress.eventStartTime = startTime;
    progress.eventEndTime = endTime;
}

} // namespace tw
