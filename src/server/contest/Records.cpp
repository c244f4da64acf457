/*
 * Ranks catches by species and by week, mixing saved scores of accounts with computer results
 * worked out from the seed. PostCatch writes both boards; FishRanking and WeekRanking read them
 * back and add the computer anglers. BuildHallOfFame replays each week that is over through
 * WeekRanking, so a change to the formulas here also changes past winners.
 */
#include "server/contest/Records.h"

#include "server/Lists.h"
#include "server/contest/ComputerAnglers.h"

namespace tw::server {

namespace {

constexpr size_t RECORD_HOLDERS = 30;
/// Leaves every record within reach of a player with a good bait.
constexpr double BEST_RECORD_QUALITY = 0.8;

constexpr int64_t WEEKS_BEFORE_FOUNDING = 6;
constexpr double MOST_WEEKLY_CATCHES = 420;
constexpr double LOWEST_MEAN_POINTS = 400;
constexpr double HIGHEST_MEAN_POINTS = 850;

Board FishBoard(uint16_t fishID)
{
    // The species takes the place of the round, which gives each its own board.
    return {"fish", fishID};
}

Board WeekBoard(int64_t week)
{
    return {"week", week};
}

/// `elapsed` is the share of the week that has gone by.
Standing ComputerWeek(const World& world, size_t index, int64_t week, double elapsed)
{
    const ComputerAngler angler = ComputerAnglerAt(world, index);
    // Keyed by week and angler but not by time, so within a week the draws stay the same and the
    // total only grows with `elapsed`.
    Random random = SeededRandom(world, Draw::WEEK, week, angler.id);
    // The fourth power leaves long weeks to the best: skill 0.5 gives at most 0.0625, or 27
    // catches in a full week, while skill 1 can come to about 420.
    const double keenness = std::pow(angler.skill, 4) * random.Between(0.5, 1);
    const auto catches = 1 + static_cast<int32_t>(MOST_WEEKLY_CATCHES * keenness * elapsed);
    const double meanPoints = std::lerp(LOWEST_MEAN_POINTS, HIGHEST_MEAN_POINTS, angler.skill * random.Between(0.7, 1));
    return {angler.id, angler.card, static_cast<int32_t>(catches * meanPoints), catches};
}

Json RecordHolder(const Standing& standing)
{
    return {{"userName", standing.card.name},       {"socialIDX", NO_USER_ID},
            {"socialType", SocialTypeID::GUEST},    {"profileType", 0},
            {"pictureID", standing.card.pictureID}, {"bestPoint", standing.score}};
}

} // namespace

void PostCatch(Account& account, uint16_t fishID, int32_t point)
{
    const Board fish = FishBoard(fishID);
    // Post overwrites, so a smaller catch must not reach it.
    if (point > fish.Read(account).score) fish.Post(account, point);

    const Board week = WeekBoard(WEEKS.At(account.world.now));
    const Standing sofar = week.Read(account);
    // Added in 64 bits and capped, so a huge week stays at the maximum and does not overflow.
    week.Post(account, static_cast<int32_t>(std::min<int64_t>(int64_t{sofar.score} + point, INT32_MAX)),
              sofar.tally + 1);
}

Ranking FishRanking(World& world, const ServerFishData& fish)
{
    Random random = SeededRandom(world, Draw::FISH_RECORDS, fish.FishID);
    const auto record = [&](const ComputerAngler& angler) {
        // Skill 1 gives a quality from 0.24 to 0.8. The draws continue the source that picks the
        // holders, so the picking has to come first.
        const double quality = BEST_RECORD_QUALITY * angler.skill * random.Between(0.3, 1);
        return Standing{angler.id, angler.card, PlausiblePoints(world.tables, fish, quality)};
    };
    return {Map(DrawComputerAnglers(world, random, RECORD_HOLDERS), record), world, FishBoard(fish.FishID)};
}

Ranking WeekRanking(World& world, int64_t week)
{
    // 1 for a week that is over, 0 for one that has not begun.
    const double elapsed =
        std::clamp(static_cast<double>(world.now - WEEKS.Start(week)) / static_cast<double>(WEEKS.length), 0.0, 1.0);
    std::vector<Standing> computers;
    for (size_t index = 0; index < COMPUTER_ANGLERS; ++index)
        computers.push_back(ComputerWeek(world, index, week, elapsed));
    return {std::move(computers), world, WeekBoard(week)};
}

int64_t FirstWeek(const World& world)
{
    return WEEKS.At(world.foundingTime) - WEEKS_BEFORE_FOUNDING;
}

HallOfFame BuildHallOfFame(World& world)
{
    std::map<int64_t, Standing> bestWeeks;
    std::map<int64_t, int32_t> wins;
    // Stops before the running week, whose winner is still open.
    for (int64_t week = FirstWeek(world); week < WEEKS.At(world.now); ++week) {
        const Ranking ranking = WeekRanking(world, week);
        // There is a front in every week, since WeekRanking adds all computer anglers.
        ++wins[ranking.Top().front().angler];
        // Goes past the usual 100 lines, as an angler's best week may rank lower. Of equal weeks
        // the earlier is kept.
        for (const Standing& standing : ranking.Top(SIZE_MAX))
            if (Standing& best = bestWeeks[standing.angler]; standing.score > best.score) best = standing;
    }
    return {Ranking(Map(bestWeeks, [](const auto& entry) { return entry.second; })), std::move(wins)};
}

Json CatchRankKeys(Account& account, const std::optional<Catch>& landed)
{
    if (!landed) return {{"myRank", 0}, {"bestRecord", Json::Array()}};
    const Ranking ranking = FishRanking(account.world, Require(account.tables.GetFishDataByID(landed->fishID)));
    // Ranks this catch by its own points, even when the player's best of the species is higher.
    return {{"myRank", ranking.RankWith(account.id, landed->point)}, {"bestRecord", Map(ranking.Top(1), RecordHolder)}};
}

} // namespace tw::server
