/*
 * Lists the two events, attendance and the fishing festa, shows the account's progress in them and
 * pays their rewards. Attendance is kept here as account state, while the festa's keys and claims
 * come from its own functions. Viewing attendance also counts the day, so a day must have been
 * shown before it can be claimed. A claim pays first and then answers with the progress view,
 * which thus holds the new state.
 */
#include "core/kinds/Quests.h"
#include "server/Balance.h"
#include "server/account/Festa.h"
#include "server/account/Grants.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"

namespace tw::server {

namespace {

/// Makes the game drop the event.
constexpr int NOT_TAKING_PART = 2;

struct Attendance {
    static constexpr std::string_view SECTION = "attendance";

    /// The last day that was counted.
    int64_t day = 0;
    // Days counted in the current calendar, capped at the number of reward rows.
    int32_t attended = 0;
    // The last step whose reward was granted; the steps above it, up to attended, still wait.
    int32_t paid = 0;

    TW_JSON_FIELDS(day, attended, paid)
};

/// The calendar starts again after its last day and with each season, but not over a reward that still waits.
Attendance& CountAttendance(Account& account)
{
    auto& attendance = account.State<Attendance>();
    const int64_t today = account.world.Today();
    // Counts a day once, however often the progress is asked for.
    if (attendance.day >= today) return attendance;

    const auto days = static_cast<int32_t>(account.tables.AttendanceReward.size());
    const bool isOver =
        attendance.attended >= days || SEASONS.At(DAYS.Start(attendance.day)) != SEASONS.At(account.world.now);
    // With 7 rows and both counts at 7, the next day starts over at 1. With paid at 5, attended
    // stays at 7 until the rest is claimed.
    if (isOver && attendance.paid == attendance.attended) attendance = {};
    attendance.day = today;
    attendance.attended = std::min(attendance.attended + 1, days);
    return attendance;
}

/// The game can claim only the newest day, so that pays the unclaimed ones before it as well.
void ClaimAttendance(Account& account, int32_t day)
{
    auto& attendance = account.State<Attendance>();
    // Refuses a day already paid as well as one not yet attended.
    Require(day > attendance.paid && day <= attendance.attended);
    for (const ServerAttendanceReward& row : account.tables.AttendanceReward) {
        // With paid at 2 and day 5, rows 3, 4 and 5 are granted.
        if (row.Step() <= attendance.paid || row.Step() > day) continue;
        for (int slot = 0; slot < ServerAttendanceReward::SLOTS; ++slot) Grant(account, row.Slot(slot));
    }
    attendance.paid = day;
}

Json AttendanceKeys(Account& account)
{
    const Attendance& attendance = CountAttendance(account);
    const int64_t season = SEASONS.At(account.world.now);
    return {{"eventStep", attendance.paid},
            {"eventCnt", attendance.attended},
            {"eventStartTime", SEASONS.Start(season)},
            {"eventEndTime", SEASONS.End(season)}};
}

bool TakesPart(const Account& account, GameEventID event)
{
    if (event == GameEventID::ATTENDANCE) return account.profile.level >= Balance::ATTENDANCE_LEVEL;
    return event == GameEventID::FISHING_FESTA;
}

// Both events are listed whatever the account's level; ShowProgress is what turns away an account
// that is too low for attendance.
Json ListEvents(Account& account, const Request&)
{
    const auto entry = [&](GameEventID event) {
        return Json{{"eventID", event}, {"endTime", SEASONS.NextReset(account.world.now)}};
    };
    return {{"eventList", std::array{entry(GameEventID::ATTENDANCE), entry(GameEventID::FISHING_FESTA)}}};
}

Json ShowProgress(Account& account, const Request& request)
{
    const auto event = request.Get<GameEventID>("eventID");
    Json reply{{"eventID", event}, {"viewEvent", 1}};
    if (!TakesPart(account, event)) return WithCode(NOT_TAKING_PART, reply);
    reply.Merge(event == GameEventID::ATTENDANCE ? AttendanceKeys(account) : FestaKeys(account));
    return reply;
}

Json ClaimReward(Account& account, const Request& request)
{
    const auto event = request.Get<GameEventID>("eventID");
    const auto step = request.Get<int32_t>("eventStep");
    // Without a part in the event nothing is claimed, and the ShowProgress call below supplies the
    // NOT_TAKING_PART code.
    if (TakesPart(account, event)) (event == GameEventID::ATTENDANCE ? ClaimAttendance : ClaimFestaStep)(account, step);
    Json reply = ShowProgress(account, request);
    reply.Merge(Totals(account));
    return reply;
}

} // namespace

Routes EventRoutes()
{
    return {
        {Packet::EVENT_LIST, ListEvents}, {Packet::EVENT_PROGRESS, ShowProgress}, {Packet::EVENT_REWARD, ClaimReward}};
}

} // namespace tw::server
