#pragma once

#include "core/Json.h"
#include "core/kinds/Quests.h"

#include <cstdint>

namespace tw {

struct ServerFishingFestaReward;

/// The player's progress in one event, as the progress and reward replies carry it.
struct GameEventForSerialize {
    GameEventID eventID{};
    int32_t eventStep = 0;
    int32_t eventCnt = 0;
    int64_t eventStartTime = 0;
    int64_t eventEndTime = 0;
    uint8_t viewEvent = 0;

    TW_JSON_FIELDS(eventID, eventStep, eventCnt, eventStartTime, eventEndTime, viewEvent)
};

/// The player's progress in one timed event.
class EncGameEvent {
public:
    virtual ~EncGameEvent() = default;

    GameEventID ID() const { return progress.eventID; }
    int32_t Step() const { return progress.eventStep; }
    int32_t Count() const { return progress.eventCnt; }

    /// The player's own start and end (ms, server clock).
    int64_t StartTime() const { return progress.eventStartTime; }
    int64_t EndTime() const { return progress.eventEndTime; }
    bool ViewEvent() const { return progress.viewEvent != 0; }

    /// Worked out at every call, from the progress, the tables and the clock.
    virtual GameEventStatus EventStatus() const = 0;
    virtual void UpdateCount(int32_t count) = 0;

protected:
    explicit EncGameEvent(const GameEventForSerialize& progress) : progress(progress) {}

    /// Whether the event has ended for everybody.
    bool HasEnded() const;

    GameEventForSerialize progress;
};

/// Attendance: `Count` days were attended, and `Step` rewards taken.
class EncAttendanceEvent final : public EncGameEvent {
public:
    explicit EncAttendanceEvent(const GameEventForSerialize& progress) : EncGameEvent(progress) {}

    GameEventStatus EventStatus() const override;

    /// Acts only on a fall from 1 to 0, which also moves on to the next day if there is one.
    void UpdateCount(int32_t count) override;

    /// Whether the player has seen this record's calendar. The server's next word on the event makes a new record.
    bool Shown() const { return shown; }
    void MarkShown() { shown = true; }

private:
    bool shown = false;
};

/// The fishing festa: `Count` fish were caught in step `Step`. At a step that the table lacks it is OVER.
class EncFishingFestaEvent final : public EncGameEvent {
public:
    explicit EncFishingFestaEvent(const GameEventForSerialize& progress) : EncGameEvent(progress) {}

    GameEventStatus EventStatus() const override;
    void UpdateCount(int32_t count) override { progress.eventCnt = count; }

    /// The current step's table row, or null.
    const ServerFishingFestaReward* GameData() const;

    /// The catches that the current step asks for; 0 when the table lacks the step.
    int32_t TargetCount() const;

    void SetProgress(int32_t step, int32_t count, int64_t startTime, int64_t endTime);
};

} // namespace tw
