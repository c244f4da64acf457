#pragma once

#include "core/rules/RecyclingRules.h"
#include "engine/scene/Signal.h"
#include "foundation/Singleton.h"
#include "foundation/UtcTime.h"
#include "net/Reply.h"
#include "player/event/EncGameEvent.h"

#include <array>
#include <optional>

namespace tw {

/// The timed events that the server runs, the player's progress in them, and the slots of the box-stacking game. Times
/// are in ms on the server's clock.
class GameEventManager : public Singleton<GameEventManager> {
public:
    /// One running event.
    struct GameEventData {
        GameEventID eventID{};
        int64_t endTime = 0;

        TW_JSON_FIELDS(eventID, endTime)

        DateTime EndDateTime() const { return UtcTime::GetLocalDateTime(endTime); }
    };

    /// The reply about the box-stacking game.
    struct RecyclingSlotForSerialze {
        int64_t userGold = 0;
        int32_t getGold = 0;
        int64_t SlotAbleTime1 = 0;
        int64_t SlotAbleTime2 = 0;
        int64_t SlotAbleTime3 = 0;

        TW_JSON_FIELDS(userGold, getGold, SlotAbleTime1, SlotAbleTime2, SlotAbleTime3)
    };

    /// Reads the events and then the progress in each, which is absent meanwhile. Calls back only on success, with a
    /// bare code; a refusal puts back what was held and shows the network error box.
    void SyncGameEvent(ReplyHandler onSync);

    /// Both take the progress from the reply and call back on every code. The caller applies a reward's totals.
    void SyncMyGameEvent(GameEventID id, ReplyHandler onSync);
    void SendMyEventReward(GameEventID id, int32_t step, ReplyHandler onSync);

    std::optional<GameEventData> GetGameEventData(GameEventID id) const;

    /// Null when the event is absent, has ended, or is closed to the player.
    std::shared_ptr<EncAttendanceEvent> MyAttendanceEvent() const { return events.attendance; }
    std::shared_ptr<EncFishingFestaEvent> MyFishingFestaEvent() const { return events.fishingFesta; }

    /// Whether an attendance reward waits that the player has not been shown. A refused claim thus raises no new popup.
    bool CheckAttendanceEventShow() const;

    /// Takes the festa's progress from a battle's result, if the festa is held.
    void UpdateFishingFesta(int32_t step, int32_t count, int64_t startTime, int64_t endTime);

    /// An event has reached its end time, and its record is gone.
    Signal<GameEventID> OnEventEnded;

    /// When each slot may be played again, slot 1 first.
    const std::array<int64_t, Rules::RECYCLING_SLOTS>& RecyclingGameTimes() const { return recyclingGameTimes; }
    int64_t RecyclingGameNearTime() const;

    /// Whether a slot is free.
    bool CheckRecyclingGameSlot() const;

    /// Reads the slots, or claims a game's gold for a slot counted from 1. Calls back on every code.
    void SyncRecyclingGmae(ReplyHandler onEnd) { SyncRecyclingGmae(0, 0, std::move(onEnd)); }
    void SyncRecyclingGmae(int32_t slotIndex, int32_t gold, ReplyHandler onSync);

private:
    struct Events {
        std::vector<GameEventData> list;
        std::shared_ptr<EncAttendanceEvent> attendance;
        std::shared_ptr<EncFishingFestaEvent> fishingFesta;
    };

    void SyncProgress(const Reply& listReply, const Action& onRefused);
    void SendProgressRequest(Endpoint endpoint, Json keys, ReplyHandler onSync);
    void OnSyncMyGameEvent(const Reply& reply);
    void SetProgress(const GameEventForSerialize& progress);
    void ArmEndTimer(const EncGameEvent& event);
    void Drop(GameEventID id);
    void OnSyncRecyclingGame(const Reply& reply);

    Events events;
    std::array<int64_t, Rules::RECYCLING_SLOTS> recyclingGameTimes{};
    ReplyHandler onEndSyncEvent;
    ReplyHandler onEndSyncMyEvent;
    ReplyHandler onEndSyncRecyclingGame;
};

} // namespace tw
