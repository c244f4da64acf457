/*
 * Schedules reminders when the game goes to the background during battle and cancels them on
 * return. Until the permission request is answered, Initialized holds both back. The three
 * RemindOf functions work out the times and pass them to SendLocalPush or SendEventPush, which
 * drop those that are past or fall in forbidden hours; SendNotification then looks up the texts
 * and schedules the rest.
 */
#include "signin/settings/NotificationManager.h"

#include "data/GameManager.h"
#include "foundation/Localization.h"
#include "foundation/UtcTime.h"
#include "platform/NotificationService.h"
#include "platform/Platform.h"
#include "platform/PlatformError.h"
#include "platform/WallClock.h"
#include "player/event/GameEventManager.h"
#include "player/user/UserData.h"
#include "signin/account/LoginManager.h"
#include "ui/UIManager.h"

namespace tw {

namespace {

constexpr const char* channelID = "channel_game";

/// A reminder's value is the number in the keys of its texts.
enum class LocalPushID { CHAMP_NOTI = 1, BAIT_FREE, ENERGY_FULL, DISCONNECT_3DAY, DISCONNECT_5DAY };
// The numbers go into the text keys: ATTENDANCE uses those that begin with eventalarm11,
// FISHINGFESTA those with eventalarm12.
enum class EventPushID { ATTENDANCE = 11, FISHINGFESTA };

int64_t Now()
{
    return Platform::Clock().NowMillis();
}

/// The moment at which the local clock shows the calendar day `days` after the one it shows at `time`, and the hour
/// `hours` after, so that a change of the clocks in between moves neither. Where the clocks skip that time, it comes
/// out an hour off.
int64_t LocalLater(int64_t time, int days, int hours = 0)
{
    const WallClock& clock = Platform::Clock();
    const int64_t wanted = time + clock.UtcOffsetMillis(time) + days * MILLIS_PER_DAY + hours * MILLIS_PER_HOUR;
    // The offset is looked up again near the target, as it may differ from the one at the start.
    // Say it goes from +1 to +2 hours overnight and the aim is 19:00 tomorrow: the old offset
    // gives 18:00 UTC, where +2 holds, so the result is 17:00 UTC, which is 19:00 local.
    return wanted - clock.UtcOffsetMillis(wanted - clock.UtcOffsetMillis(time));
}

bool IsNight(int64_t time)
{
    constexpr int FIRST_HOUR = 9;
    constexpr int LAST_HOUR = 20;
    const int hour = UtcTime::GetLocalDateTime(time).hour;
    // The last hour counts in full: 09:00 to 20:59 is day, 08:59 and 21:00 are night.
    return hour < FIRST_HOUR || hour > LAST_HOUR;
}

void SendNotification(const std::string& keyStem, int64_t time)
{
    try {
        Platform::Notifications().Schedule({channelID, Localization::Get(keyStem + "_title", LoginManager::NickName()),
                                            Localization::Get(keyStem + "_desc"), time});
    } catch (const PlatformError&) {
        // One reminder less is no reason to lose the others.
    }
}

void SendLocalPush(LocalPushID id, int64_t time)
{
    // These two fall at the time of day at which the player left. Under the night rule, someone
    // who leaves at 22:00 would get neither.
    const bool atAnyHour = id == LocalPushID::DISCONNECT_3DAY || id == LocalPushID::DISCONNECT_5DAY;
    if (time > Now() && (atAnyHour || !IsNight(time))) SendNotification(Format("alarm{0:d2}", int(id)), time);
}

void SendEventPush(EventPushID id, int64_t time)
{
    constexpr int64_t LEAST_NOTICE = 5 * MILLIS_PER_MINUTE;
    // An event must lie more than five minutes ahead, and the player's night consent lifts the
    // night rule.
    if (time > Now() + LEAST_NOTICE && (GameManager::NightNoti() || !IsNight(time)))
        SendNotification(Format("eventalarm{0:d2}", int(id)), time);
}

void RemindOfChampionships()
{
    constexpr int DAYS_AHEAD = 5;
    // With a reset at 09:00 local time these give 20:00 the evening before and 08:00; the night
    // rule then drops the second.
    constexpr int HOURS_BEFORE_RESET[]{13, 1};

    if (!GameManager::ChampInfoNoti() || GameManager::DayInitTime() <= 0) return;
    for (int day = 0; day < DAYS_AHEAD; ++day)
        for (const int hours : HOURS_BEFORE_RESET)
            SendLocalPush(LocalPushID::CHAMP_NOTI, LocalLater(GameManager::DayInitTime(), day, -hours));
}

void RemindOfOwnState()
{
    UserData& player = UserData::Instance();
    if (GameManager::FreeCardpackNoti() && player.FreeCardpackResetTime() > 0)
        SendLocalPush(LocalPushID::BAIT_FREE, player.FreeCardpackTime());
    if (GameManager::EnergyFullNoti()) SendLocalPush(LocalPushID::ENERGY_FULL, player.EnergyFullTime());
    SendLocalPush(LocalPushID::DISCONNECT_3DAY, LocalLater(Now(), 3));
    SendLocalPush(LocalPushID::DISCONNECT_5DAY, LocalLater(Now(), 5));
}

void RemindOfEvents()
{
    constexpr int HOURS_AFTER_RESET[]{7, 19};

    const GameEventManager& events = GameEventManager::Instance();
    if (events.MyAttendanceEvent())
        for (const int hours : HOURS_AFTER_RESET)
            SendEventPush(EventPushID::ATTENDANCE, LocalLater(GameManager::DayInitTime(), 0, hours));
    // A festa that has already begun is dropped by the time check in SendEventPush.
    if (const auto festa = events.MyFishingFestaEvent()) SendEventPush(EventPushID::FISHINGFESTA, festa->StartTime());
}

} // namespace

void NotificationManager::Awake()
{
    SingletonBehaviour::Awake();
    GetNode().KeepAcrossScenes();
}

void NotificationManager::Start()
{
    Platform::Notifications().RegisterChannel({channelID, "Default Channel", "Generic notifications"});
    // The answer itself is ignored: Initialized means answered, not granted. OnForeground then
    // clears what an earlier run left scheduled.
    Platform::Notifications().RequestPermission(WhileAlive([this](bool) {
        Initialized = true;
        OnForeground();
    }));
}

void NotificationManager::OnApplicationPause(bool paused)
{
    paused ? OnBackground() : OnForeground();
}

void NotificationManager::OnBackground()
{
    if (!Initialized || !UIManager::Instance() || !UIManager::Instance()->OnBattle()) return;
    // A quit may follow a pause, and both come here; without clearing first, the reminders would
    // be scheduled twice.
    Platform::Notifications().CancelAll();
    RemindOfChampionships();
    RemindOfOwnState();
    if (GameManager::PushNoti()) RemindOfEvents();
}

void NotificationManager::OnForeground()
{
    if (Initialized) Platform::Notifications().CancelAll();
}

} // namespace tw
