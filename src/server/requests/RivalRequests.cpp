/*
 * Runs the daily rival battles: it shows the player's group, starts, resumes and leaves battles,
 * scores fish in them and hands out results and tier rankings. The state lives in the account's
 * RivalLeague, which nearly every handler reaches through SettledLeague. A match goes from
 * UNFOUGHT to RUNNING when StartBattle gives it a battle index, and the later requests name it by
 * that index. Results and day changes wait in the league's unseen fields until a request takes
 * them, which also clears them.
 */
#include "core/StableSort.h"
#include "core/rules/ContestRules.h"
#include "server/Balance.h"
#include "server/account/Catches.h"
#include "server/account/Festa.h"
#include "server/account/Wallet.h"
#include "server/contest/Records.h"
#include "server/contest/RivalLeague.h"
#include "server/requests/Routes.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

namespace tw::server {

namespace {

using Stage = RivalMatch::Stage;

// The codes belong to different requests, so BEING_SETTLED, from ShowGroup, and TOO_LATE, from
// EndFight, can share a number.
constexpr int BEING_SETTLED = 2;
constexpr int TOO_LATE = 2;
constexpr int JEWELS_SHORT = 3;
constexpr int BATTLE_OVER = 4;

/// What stands for an opponent's user id, which would be the key to their account.
std::string PublicID(const RivalMatch& match)
{
    // The format always writes the sign: angler 7 becomes "rival+7" and angler -7 becomes
    // "rival-7". StartBattle and ResumeBattle compare the request's bUserID with this text, so a
    // change here must keep it distinct for each opponent of a group.
    return fmt::format("rival{:+}", match.angler);
}

/// "yyyyMMdd", or "0" for none.
std::string DayText(int64_t day)
{
    // Start(day) is in milliseconds, while time_t counts seconds. gmtime keeps the text in UTC,
    // whatever the time zone of the machine.
    return day == 0 ? "0" : fmt::format("{:%Y%m%d}", fmt::gmtime(static_cast<time_t>(DAYS.Start(day) / SECOND_MS)));
}

/// Null unless that battle is running.
RivalMatch* FindBattle(Account& account, const Request& request)
{
    RivalMatch* match =
        FindBy(SettledLeague(account).matches, &RivalMatch::battleIndex, request.Get<uint64_t>("battleIDX"));
    return match && match->stage == Stage::RUNNING ? match : nullptr;
}

/// The battle that a fight hooked at that time counts in: a running one, or one whose time ran out during the fight,
/// which is settled at the next request with the fish counted. A fight that was hooked after the time is up, or that
/// is reported long after, counts in none.
RivalMatch* FindBattleOfFight(Account& account, const Request& request, int64_t hookedAt)
{
    const int64_t now = account.world.now;
    // Reads the league through State and not SettledLeague, so that a battle whose time ran out
    // during the fight can still be found running.
    RivalMatch* match =
        FindBy(account.State<RivalLeague>().matches, &RivalMatch::battleIndex, request.Get<uint64_t>("battleIDX"));
    // While the battle runs, now - endTime is negative and passes the last test. With an end at
    // 1000 and a limit of 300, a fish hooked at 990 and reported at 1200 counts; hooked at 1000,
    // or reported at 1301, it does not.
    const bool begunInTime = match && match->stage == Stage::RUNNING && hookedAt < match->endTime &&
                             now - match->endTime <= Balance::RIVAL_LONGEST_LATE_FIGHT_MS;
    return begunInTime ? match : FindBattle(account, request);
}

Json BattleKeys(const RivalMatch& match)
{
    Json keys{{"battleIDX", match.battleIndex},
              {"battleEndTime", match.endTime},
              {"bFishery", match.challenge.fisheryID},
              {"score", match.Score()}};
    // The key names count from 1 while the arrays count from 0: target 0 becomes fish1Target and
    // fishScore1.
    for (size_t target = 0; target < Challenge::TARGETS; ++target) {
        keys[fmt::format("fish{}Target", target + 1)] = match.challenge.targets.at(target);
        keys[fmt::format("fishScore{}", target + 1)] = match.points.at(target);
    }
    return keys;
}

// A battle has a real score only once it is settled; before that the reply carries one of two
// marker values, for running or for not yet fought.
int32_t MyScore(const RivalMatch& match)
{
    if (match.stage == Stage::SETTLED) return match.Score();
    return match.stage == Stage::RUNNING ? Rules::RIVAL_RUNNING : Rules::RIVAL_UNFOUGHT;
}

Json MatchRecord(const RivalMatch& match)
{
    Json record{{"userID", PublicID(match)}, {"battlePoint", match.battlePoints}, {"score", match.challenge.score},
                {"myScore", MyScore(match)}, {"battleIDX", match.battleIndex},    {"battleEndTime", match.endTime},
                {"getRP", match.wonCoins},   {"getBP", match.wonPoints}};
    record.Merge(CardKeys(match.card));
    return record;
}

/// The opponents and the player, by battle points.
Json GroupRecords(const Account& account, const RivalLeague& league)
{
    std::vector<RivalMatch> members = league.matches;
    // The player joins as a RivalMatch too, so that one sort and one record function serve the
    // whole group. Without a record of their own, an empty Challenge stands in. The matches were
    // copied first, so the league does not gain this row.
    members.push_back({account.id, account.profile, league.battlePoints, league.record.value_or(Challenge{})});
    // Equal points keep their order, and the player was added last: with opponents at 30 and 20
    // and the player at 20, the player is third.
    StableSort(members, std::greater{}, &RivalMatch::battlePoints);

    int rank = 0;
    return Map(members, [&](const RivalMatch& member) {
        Json record = MatchRecord(member);
        record["ranking"] = ++rank;
        record["userTier"] = league.tier;
        // The player's own row must carry the real user id, in place of the public one that
        // MatchRecord wrote.
        if (member.angler == account.id) record["userID"] = account.profile.userID;
        return record;
    });
}

Json ShowGroup(Account& account, const Request&)
{
    // Comes before FillGroup, so that no group is filled while the day is being settled.
    Require(!DAYS.IsSettling(account.world.now), BEING_SETTLED);
    FillGroup(account);
    RivalLeague& league = SettledLeague(account);
    return {{"tierResetTime", SEASONS.NextReset(account.world.now)},
            {"myTierResetFlag", int{std::exchange(league.unseenReset, false)}},
            {"myTier", league.tier},
            {"myBattlePoint", league.battlePoints},
            {"myRP", Holding(account, SortID::RP)},
            {"oBattleDay", DayText(league.unseenDay)},
            {"RivalGroup", GroupRecords(account, league)}};
}

/// Never answers with code 2, at which the game would ask again at once.
Json StartBattle(Account& account, const Request& request)
{
    const int64_t now = account.world.now;
    const bool isRetry = request.Get<int32_t>("retry") != 0;
    RivalLeague& league = SettledLeague(account);
    // The request names the opponent by public id, so each match's id is formed and compared.
    RivalMatch& match = Require(FindBy(league.matches, PublicID, request.Get<std::string>("bUserID")), BATTLE_OVER);
    // A retry needs this same battle still running, and a first start needs it unfought; a settled
    // battle can be neither started nor retried.
    Require(!DAYS.IsSettling(now) && match.stage == (isRetry ? Stage::RUNNING : Stage::UNFOUGHT), BATTLE_OVER);

    // A retry costs jewels and restarts the match in place. A first start costs none, but settles
    // another battle that is still running, so that no two run at once.
    if (isRetry)
        Charge(account, SortID::JEWEL, Balance::RIVAL_RETRY_JEWELS, JEWELS_SHORT);
    else if (RivalMatch* abandoned = FindBy(league.matches, &RivalMatch::stage, Stage::RUNNING))
        SettleBattle(account, *abandoned);
    match.stage = Stage::RUNNING;
    // A retry takes a new index as well, so a fight reported under the old one no longer finds the
    // match.
    match.battleIndex = ++league.lastBattleIndex;
    // A battle never runs past the closing time of the day: with 600000 ms for a battle and 240000
    // ms left until closing, it lasts 240000 ms.
    match.endTime = std::min(now + Balance::RIVAL_BATTLE_MS, DAYS.ClosingTime(now));
    // A retry must not keep the points of the earlier attempt.
    std::ranges::fill(match.points, 0);

    Json reply = BattleKeys(match);
    reply["retryCost"] = Balance::RIVAL_RETRY_JEWELS;
    reply["userJewel"] = Holding(account, SortID::JEWEL);
    return reply;
}

Json ResumeBattle(Account& account, const Request& request)
{
    const RivalMatch& match = Require(FindBattle(account, request));
    // The battle index alone finds the match; the opponent named with it has to agree.
    Require(PublicID(match) == request.Get<std::string>("bUserID"));
    return BattleKeys(match);
}

/// Returns whether the fish beat the battle's best of its species.
bool ScoreCatch(RivalMatch& match, const Catch& landed)
{
    const auto& targets = match.challenge.targets;
    const auto target = std::ranges::find(targets, landed.fishID);
    if (target == targets.end()) return false;
    int32_t& best = match.points.at(static_cast<size_t>(target - targets.begin()));
    // The new best is stored and the old one compared: with a best of 300, a fish of 450 stores
    // 450 and returns true, while one of 300 or 200 leaves 300 and returns false.
    return std::exchange(best, std::max(best, landed.point)) < landed.point;
}

Json EndFight(Account& account, const Request& request)
{
    // The time of the cast, not of this request, decides whether the fight counts in the battle.
    const int64_t hookedAt = PaidCastTime(account);
    const auto landed = ReadLandedFish(account, request);
    // Recorded before the battle is looked up, so a fish landed too late for the battle still
    // enters the player's catches. The late answer uses WithCode and not a Refusal, which would
    // not keep that change.
    if (landed) RecordCatch(account, *landed);
    RivalMatch* match = FindBattleOfFight(account, request, hookedAt);
    if (!match) return WithCode(TOO_LATE);

    if (landed) CountFestaCatch(account);
    // ScoreCatch has to run before BattleKeys below, or the reply would show the points from
    // before this fish. A lost fight has no fish and reports 0.
    Json reply{{"updaterecords", int{landed && ScoreCatch(*match, *landed)}}, {"tFlag", 0}, {"getXP", 0}};
    reply.Merge(BattleKeys(*match));
    reply.Merge(CatchRankKeys(account, landed));
    reply.Merge(FestaKeys(account));
    return reply;
}

/// Leaving a battle that has already ended succeeds too, or the player could not get out of it.
Json LeaveBattle(Account& account, const Request& request)
{
    if (RivalMatch* match = FindBattle(account, request)) SettleBattle(account, *match);
    return {};
}

Json TakeResults(Account& account, const Request&)
{
    // The list is swapped for an empty one, so each result is handed out once.
    return {{"RivalGroup", Map(std::exchange(SettledLeague(account).unseenResults, {}), MatchRecord)}};
}

Json TakeDayResults(Account& account, const Request& request)
{
    RivalLeague& league = SettledLeague(account);
    // The day must be the one that ShowGroup sent as oBattleDay. The test against 0 is needed
    // because DayText gives "0" for no day, which a request could send too.
    Require(league.unseenDay != 0 && request.Get<std::string>("viewDayString") == DayText(league.unseenDay));
    league.unseenDay = 0;
    Json reply{{"oldTier", league.unseenDayTier}, {"myTier", league.tier}};
    // Takes the waiting battle results in the same reply, so a later TakeResults does not repeat
    // them.
    reply.Merge(TakeResults(account, request));
    return reply;
}

Json ShowTier(Account& account, const Request& request)
{
    const auto tier = request.Get<int32_t>("tier");
    Require(tier >= 1 && tier <= Balance::RIVAL_TIERS);
    const RivalLeague& league = SettledLeague(account);
    const Ranking ranking = TierRanking(account.world, tier);
    // The tier in each row is the one asked for, which may differ from the player's own, sent
    // below as myTier.
    const auto row = [&](const Standing& standing) {
        Json record{{"ranking", standing.rank}, {"userTier", tier}, {"battlePoint", standing.score}};
        record.Merge(CardKeys(standing.card));
        return record;
    };
    return {{"RivalRanking", Map(ranking.Top(), row)},
            {"tierResetTime", SEASONS.NextReset(account.world.now)},
            {"myRanking", ranking.Of(account.id).rank},
            {"myTier", league.tier},
            {"myBattlePoint", league.battlePoints}};
}

} // namespace

Routes RivalRoutes()
{
    return {{Packet::RIVAL_MATCH, ShowGroup},
            {Packet::RIVAL_START, StartBattle},
            {Packet::RIVAL_BATTLE, ResumeBattle},
            {Packet::RIVAL_CATCH, EndFight},
            {Packet::RIVAL_LEAVE, LeaveBattle},
            {Packet::RIVAL_BATTLE_RESULTS, TakeResults},
            {Packet::RIVAL_MATCH_RESULT, TakeDayResults},
            {Packet::RIVAL_RANKING, ShowTier}};
}

} // namespace tw::server
