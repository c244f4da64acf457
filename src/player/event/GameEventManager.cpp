/*
 * Reads the event list, then the player's progress in each listed event, and keeps one record for
 * attendance and one for the festa. Progress replies, queued or single, all pass through
 * OnSyncMyGameEvent, which replaces or drops the record before the handler runs. A stored record
 * also gets a timer that removes it at the listed end time. The box-stacking slots are separate
 * and have their own request and handler.
 */
#include "player/event/GameEventManager.h"

#include "foundation/TimerManager.h"
#include "net/NetworkManager.h"
#include "player/CallOnce.h"
#include "player/user/UserData.h"

#include <algorithm>

namespace tw {
namespace {

/// A progress reply's code for an event that is closed to the player. It is no refusal.
constexpr int RET_EVENT_CLOSED = 2;

} // namespace

void GameEventManager::SyncGameEvent(ReplyHandler onSync)
{
    onEndSyncEvent = std::move(onSync);
    // The copy in held is taken here, so this must stay above the two drops; otherwise a refusal
    // would put back empty records.
    const Action onRefused = [this, held = events] {
        events = held;
        NetworkManager::Instance()->NetworkError();
    };
    // Only a progress reply makes a record again, so an event that is missing from the new list
    // stays absent.
    Drop(GameEventID::ATTENDANCE);
    Drop(GameEventID::FISHING_FESTA);

    NetworkManager::Instance()->SendOnlyHeader(Packet::EVENT_LIST, [this, onRefused](const Reply& reply) {
        if (!reply.Ok()) return onRefused();
        SyncProgress(reply, onRefused);
    });
}

void GameEventManager::SyncProgress(const Reply& listReply, const Action& onRefused)
{
    // An attendance that has ended stays listed, so that its record reads OVER.
    events.list = listReply.json.Get<std::vector<GameEventData>>("eventList");
    std::erase_if(events.list, [now = UtcTime::NowMillis()](const GameEventData& event) {
        return event.eventID != GameEventID::ATTENDANCE && event.endTime < now;
    });

    const auto onEnd = [this] { CallOnce(onEndSyncEvent, Reply{Ret::SUCCESS}); };
    if (events.list.empty()) return onEnd();

    // The queued replies run onEndSyncMyEvent too, so a handler left from a single request must
    // not be called by them.
    onEndSyncMyEvent = nullptr;
    NetworkManager& network = *NetworkManager::Instance();
    network.InitQueue(onEnd, onRefused);
    for (const GameEventData& event : events.list) {
        network.Enqueue(Packet::EVENT_PROGRESS, {{"eventID", event.eventID}},
                        [this](const Reply& reply) { OnSyncMyGameEvent(reply); }, Blocking::YES,
                        {Ret::SUCCESS, RET_EVENT_CLOSED});
    }
    network.SendQueue();
}

void GameEventManager::SyncMyGameEvent(GameEventID id, ReplyHandler onSync)
{
    SendProgressRequest(Packet::EVENT_PROGRESS, {{"eventID", id}}, std::move(onSync));
}

void GameEventManager::SendMyEventReward(GameEventID id, int32_t step, ReplyHandler onSync)
{
    SendProgressRequest(Packet::EVENT_REWARD, {{"eventID", id}, {"eventStep", step}}, std::move(onSync));
}

void GameEventManager::SendProgressRequest(Endpoint endpoint, Json keys, ReplyHandler onSync)
{
    onEndSyncMyEvent = std::move(onSync);
    NetworkManager::Instance()->SendWithDictionary(endpoint, std::move(keys),
                                                   [this](const Reply& reply) { OnSyncMyGameEvent(reply); });
}

void GameEventManager::OnSyncMyGameEvent(const Reply& reply)
{
    // A closed event is not Ok, so its record is dropped here and nothing is stored. The handler
    // below still gets the code.
    if (reply.ret == RET_EVENT_CLOSED) Drop(reply.json.Get<GameEventID>("eventID"));
    if (reply.Ok()) SetProgress(reply.json.As<GameEventForSerialize>());
    CallOnce(onEndSyncMyEvent, reply);
}

void GameEventManager::SetProgress(const GameEventForSerialize& progress)
{
    // A new object replaces the old one, so a pointer taken earlier keeps the former progress.
    // Other event IDs are ignored.
    if (progress.eventID == GameEventID::ATTENDANCE) {
        events.attendance = std::make_shared<EncAttendanceEvent>(progress);
        ArmEndTimer(*events.attendance);
    } else if (progress.eventID == GameEventID::FISHING_FESTA) {
        events.fishingFesta = std::make_shared<EncFishingFestaEvent>(progress);
        ArmEndTimer(*events.fishingFesta);
    }
}

void GameEventManager::ArmEndTimer(const EncGameEvent& event)
{
    const GameEventID id = event.ID();
    const auto listed = GetGameEventData(id);
    TimerManager* timers = TimerManager::Instance();
    // The end time comes from the list, so the list must be filled before progress arrives. An
    // event that is already OVER, such as an attendance with its last reward taken, gets no timer.
    if (!timers || !listed || event.EventStatus() == GameEventStatus::OVER) return;

    const TimerIDs timer = id == GameEventID::ATTENDANCE ? TimerIDs::ATTENDANCE : TimerIDs::FISHING_FESTA;
    // The lambda captures the ID and not the event, since the record may be replaced before the
    // timer fires. The drop comes first, so that listeners of OnEventEnded find no record.
    timers->SetTimer(timer, listed->endTime, [this, id] {
        Drop(id);
        OnEventEnded(id);
    });
}

void GameEventManager::Drop(GameEventID id)
{
    if (id == GameEventID::ATTENDANCE) events.attendance = nullptr;
    if (id == GameEventID::FISHING_FESTA) events.fishingFesta = nullptr;
}

std::optional<GameEventManager::GameEventData> GameEventManager::GetGameEventData(GameEventID id) const
{
    const auto event = std::ranges::find(events.list, id, &GameEventData::eventID);
    return event != events.list.end() ? std::optional(*event) : std::nullopt;
}

bool GameEventManager::CheckAttendanceEventShow() const
{
    return events.attendance && !events.attendance->Shown() &&
           events.attendance->EventStatus() == GameEventStatus::DONE;
}

void GameEventManager::UpdateFishingFesta(int32_t step, int32_t count, int64_t startTime, int64_t endTime)
{
    if (events.fishingFesta) events.fishingFesta->SetProgress(step, count, startTime, endTime);
}

int64_t GameEventManager::RecyclingGameNearTime() const
{
    // Times of 5000, 9000 and 7000 give 5000, and from that moment on a slot counts as free.
    // Before the first successful reply the times are all 0, so a slot counts as free then too.
    return std::ranges::min(recyclingGameTimes);
}

bool GameEventManager::CheckRecyclingGameSlot() const
{
    return RecyclingGameNearTime() <= UtcTime::NowMillis();
}

void GameEventManager::SyncRecyclingGmae(int32_t slotIndex, int32_t gold, ReplyHandler onSync)
{
    onEndSyncRecyclingGame = std::move(onSync);
    NetworkManager::Instance()->SendWithDictionary(Packet::MINIGAME_REWARD, {{"getIDX", slotIndex}, {"getGold", gold}},
                                                   [this](const Reply& reply) { OnSyncRecyclingGame(reply); });
}

void GameEventManager::OnSyncRecyclingGame(const Reply& reply)
{
    if (reply.Ok()) {
        const auto slots = reply.json.As<RecyclingSlotForSerialze>();
        // userGold is the whole balance and replaces the old one, so getGold must not be added to
        // it.
        UserData::Instance().SetGold(slots.userGold);
        recyclingGameTimes = {slots.SlotAbleTime1, slots.SlotAbleTime2, slots.SlotAbleTime3};
    }
    CallOnce(onEndSyncRecyclingGame, reply);
}

} // namespace tw
