/*
 * Runs the daily rival groups: who the opponents are, what they demand, and how battles move a
 * player's points and tier. SettledLeague brings the saved state up to now, and FillGroup calls it
 * before it fills the day's places. SettleBattle books a result, and the end of a day turns points
 * into a tier. The league state and the player's line on the tier's board must change together,
 * because other players' groups and TierRanking are drawn from the boards.
 */
#include "server/contest/RivalLeague.h"

#include "core/rules/ContestRules.h"
#include "server/Balance.h"
#include "server/Lists.h"
#include "server/account/Baits.h"
#include "server/account/Fisheries.h"
#include "server/account/Wallet.h"
#include "server/contest/ComputerAnglers.h"

#include <fmt/format.h>

namespace tw::server {

namespace {

using Stage = RivalMatch::Stage;

constexpr size_t OPPONENTS = 9;
constexpr size_t COMPUTERS_PER_TIER = COMPUTER_ANGLERS / Balance::RIVAL_TIERS;
/// Computer anglers challenge in the player's newest fisheries.
constexpr size_t CHALLENGE_FISHERIES = 3;
/// A battle has time for only a few casts, so a target mostly is one that the player has the bait of.
constexpr double OWNED_BAIT_WEIGHT = 12;

Board TierBoard(int tier, int64_t day)
{
    // The round is the season of the day, so all days of a season share a board and a new season
    // begins with empty ones.
    return {fmt::format("rival {}", tier), SEASONS.At(DAYS.Start(day))};
}

/// From the tier's upper bound down to its lower one, shifting a little each day.
std::vector<Standing> ComputerTier(const World& world, int tier)
{
    // The highest tier starts at index 0, where the most skilled anglers are. Tiers count from 1.
    const size_t first = static_cast<size_t>(Balance::RIVAL_TIERS - tier) * COMPUTERS_PER_TIER;
    const double highest = Balance::RIVAL_TIER_POINTS.at(static_cast<size_t>(tier)) - 1;
    const double lowest = Balance::RIVAL_TIER_POINTS.at(static_cast<size_t>(tier) - 1);
    Random random = SeededRandom(world, Draw::RIVAL_POINTS, world.Today(), tier);
    std::vector<Standing> standings;
    for (size_t place = 0; place < COMPUTERS_PER_TIER; ++place) {
        const ComputerAngler angler = ComputerAnglerAt(world, first + place);
        // The draw can let close neighbours swap places. The largest depth stays below 1, as the
        // last place plus 4 is one less than the divisor, so nobody drops under the tier's lower
        // bound.
        const double depth = (static_cast<double>(place) + random.Between(0, 4)) / (COMPUTERS_PER_TIER + 4);
        standings.push_back({angler.id, angler.card, static_cast<int32_t>(std::lerp(highest, lowest, depth))});
    }
    return standings;
}

std::vector<const ServerFishData*> DrawTargets(Account& account, uint16_t fisheryID)
{
    auto candidates = account.tables.GetFishesOnFishery(fisheryID);
    const auto weight = [&](const ServerFishData* fish) {
        const bool hasBait = IsBaitUnlocked(account, Require(FindBaitRowOfFish(account.tables, fish->FishID)));
        // A fish with its bait unlocked weighs as much as twelve common ones without. Others
        // without a bait weigh nothing.
        return hasBait ? OWNED_BAIT_WEIGHT : fish->Rarity() == FishSortType::COMMON ? 1 : 0;
    };
    std::vector<const ServerFishData*> targets;
    while (targets.size() < Challenge::TARGETS) {
        targets.push_back(account.world.random.PickWeighted(candidates, weight));
        // Taken out so that the targets differ.
        std::erase(candidates, targets.back());
    }
    return targets;
}

/// Higher tiers land more of the targets, and heavier ones.
Challenge ComputerChallenge(Account& account, int tier)
{
    Random& random = account.world.random;
    const auto& open = OpenFisheries(account);
    const uint16_t fisheryID = random.Pick(std::span(open).last(std::min(open.size(), CHALLENGE_FISHERIES))).id;
    const double skill = static_cast<double>(tier) / Balance::RIVAL_TIERS;

    Challenge challenge{fisheryID};
    for (const ServerFishData* fish : DrawTargets(account, fisheryID)) {
        challenge.targets.push_back(fish->FishID);
        // The first target scores without a roll, so a challenge does not end up at 0 for want of
        // luck. The others count with a chance of 10 to 85, by tier: halfway up it is 47.5.
        if (challenge.score == 0 || random.Chance(std::lerp(10, 85, skill)))
            challenge.score += PlausiblePoints(account.tables, *fish, random.Between(0, std::lerp(0.15, 0.8, skill)));
    }
    return challenge;
}

/// Takes the place of a computer angler who has not been fought when the group is full.
void AdmitPlayer(Account& account, RivalLeague& league, const Standing& player)
{
    if (player.angler == account.id || FindBy(league.matches, &RivalMatch::angler, player.angler)) return;
    const auto standIn = std::ranges::find_if(
        league.matches, [](const RivalMatch& match) { return match.angler < 0 && match.stage == Stage::UNFOUGHT; });
    const bool isFull = league.matches.size() == OPPONENTS;
    // Leaves before the other account is loaded when nobody can make room.
    if (isFull && standIn == league.matches.end()) return;

    // The record is copied, since the account it comes from is a temporary.
    const auto record = Account(account.world, player.angler).State<RivalLeague>().record;
    if (!record || !FindFishery(account, record->fisheryID)) return;
    if (isFull) league.matches.erase(standIn);
    league.matches.push_back({player.angler, player.card, player.score, *record});
}

/// One step towards the tier that the points have earned.
int NextTier(const RivalLeague& league)
{
    const auto bounds = std::span(Balance::RIVAL_TIER_POINTS).first(Balance::RIVAL_TIERS);
    const auto earned = std::ranges::count_if(bounds, [&](int bound) { return bound <= league.battlePoints; });
    // Points that would earn tier 5 lift a player from tier 2 to 3 only.
    return std::clamp(static_cast<int>(earned), league.tier - 1, league.tier + 1);
}

void EndDay(Account& account, RivalLeague& league)
{
    // A day without a settled battle leaves the tier as it is and is not reported.
    if (FindBy(league.matches, &RivalMatch::stage, Stage::SETTLED)) {
        // Over several unseen days the tier of the first is kept, so the player is told of the
        // whole change.
        if (league.unseenDay == 0) league.unseenDayTier = league.tier;
        league.unseenDay = league.day;
        // The board is found by tier, so the old line has to go before the tier changes, or the
        // player would stand in two tiers.
        TierBoard(league.tier, league.day).Remove(account);
        league.tier = NextTier(league);
        TierBoard(league.tier, league.day).Post(account, league.battlePoints);
    }
    league.matches.clear();
}

void EndSeason(RivalLeague& league)
{
    if (league.tier > 1 || league.battlePoints > 0) league.unseenReset = true;
    league.tier = 1;
    league.battlePoints = 0;
    // The reset is announced by itself, and not again as a fall.
    league.unseenDayTier = league.tier;
}

} // namespace

RivalLeague& SettledLeague(Account& account)
{
    auto& league = account.State<RivalLeague>();
    const World& world = account.world;
    // Comes before the end of the day, which looks for settled battles, clears the matches and may
    // change the tier that the pay depends on.
    for (RivalMatch& match : league.matches)
        if (match.stage == Stage::RUNNING && match.endTime <= world.now) SettleBattle(account, match);

    if (league.day < world.Today()) {
        // Runs once however many days have passed, so a long absence moves the tier by one step at
        // most. The season comes after it, because EndDay still posts to the old season's board,
        // and `day` is updated last, as both steps depend on it.
        EndDay(account, league);
        if (SEASONS.At(DAYS.Start(league.day)) != SEASONS.At(world.now)) EndSeason(league);
        league.day = world.Today();
    }
    return league;
}

void FillGroup(Account& account)
{
    RivalLeague& league = SettledLeague(account);
    World& world = account.world;
    const Board board = TierBoard(league.tier, league.day);
    // Puts the player where others of the tier can meet them, even before a first battle.
    board.Post(account, league.battlePoints);

    const size_t vacancies = OPPONENTS - std::min(OPPONENTS, league.matches.size());
    // Computer anglers fill the group first and then give way: nine of them and two admitted
    // players end as seven and two.
    for (const Standing& computer : world.random.Sample(ComputerTier(world, league.tier), vacancies))
        league.matches.push_back(
            {computer.angler, computer.card, computer.score, ComputerChallenge(account, league.tier)});
    // Samples everybody, which serves to try the players in random order.
    for (const Standing& player : world.random.Sample(board.ReadAll(world), SIZE_MAX))
        AdmitPlayer(account, league, player);
}

void SettleBattle(Account& account, RivalMatch& match)
{
    auto& league = account.State<RivalLeague>();
    const bool won = Rules::WinsRivalBattle(match.Score(), match.challenge.score);
    match.stage = Stage::SETTLED;
    // A battle ended early gets the present time, and one found overdue keeps its planned end.
    match.endTime = std::min(match.endTime, account.world.now);
    match.wonCoins = won ? Balance::RivalWinCoins(league.tier) : Balance::RIVAL_LOSS_COINS;
    // A loss takes no more than the player has: with 3 points and a larger loss it is -3, so the
    // total does not fall below 0.
    match.wonPoints = won ? Balance::RIVAL_WIN_POINTS : -std::min(league.battlePoints, Balance::RIVAL_LOSS_POINTS);

    Credit(account, SortID::RP, match.wonCoins);
    league.battlePoints += match.wonPoints;
    TierBoard(league.tier, league.day).Post(account, league.battlePoints);
    // Copied once the result is complete, because the end of the day clears `matches`.
    league.unseenResults.push_back(match);
    // The player's own score on these targets becomes the challenge that others meet. A battle
    // without a catch keeps the earlier record.
    if (match.Score() > 0) league.record = Challenge{match.challenge.fisheryID, match.challenge.targets, match.Score()};
}

Ranking TierRanking(World& world, int tier)
{
    return {ComputerTier(world, tier), world, TierBoard(tier, world.Today())};
}

} // namespace tw::server
