/*
 * Answers the requests for the weekly world ranking and for the best catches of a species. Each
 * handler builds a Ranking from the account's world, finds the player's own row with Of and, apart
 * from the short world-rank reply, turns the rows of Top() into JSON. RankingRoutes ties the
 * handlers to their packets. Nothing here changes the account.
 */
#include "server/contest/Records.h"
#include "server/requests/Routes.h"

namespace tw::server {

namespace {

enum class WorldTab { THIS_WEEK = 1, LAST_WEEK, HALL_OF_FAME };

// Gives only the rank and score of the running week, without the rows that WorldRanking sends.
Json MyWorldRank(Account& account, const Request&)
{
    const Standing mine = WeekRanking(account.world, WEEKS.At(account.world.now)).Of(account.id);
    return {{"myRank", mine.rank}, {"myScore", mine.score}};
}

Json WorldRanking(Account& account, const Request& request)
{
    const auto tab = request.Get<WorldTab>("type");
    // The tab comes from the request as a bare number, so both ends of the enum are checked.
    Require(tab >= WorldTab::THIS_WEEK && tab <= WorldTab::HALL_OF_FAME);
    World& world = account.world;
    // Both other tabs count from last week: in week 40 THIS_WEEK gives 40, LAST_WEEK and
    // HALL_OF_FAME give 39.
    const int64_t week = WEEKS.At(world.now) - (tab == WorldTab::THIS_WEEK ? 0 : 1);
    // Built for every tab, since the win count in each row comes from it.
    HallOfFame hall = BuildHallOfFame(world);
    const Ranking ranking = tab == WorldTab::HALL_OF_FAME ? hall.ranking : WeekRanking(world, week);

    const auto row = [&](const Standing& standing) {
        Json keys{{"catchCnt", standing.tally}, {"winCnt", hall.wins[standing.angler]}};
        keys.Merge(StandingKeys(standing));
        return keys;
    };
    const Standing mine = ranking.Of(account.id);
    return {{"rankingData", Map(ranking.Top(), row)},
            {"myRank", mine.rank},
            {"myScore", mine.score},
            {"myCatchCnt", mine.tally},
            {"endTime", WEEKS.NextReset(world.now)},
            {"times", week - FirstWeek(world) + 1}};
}

Json RecordRow(const ServerFishData& fish, const Standing& standing)
{
    Json keys{{"fishID", fish.FishID}, {"bestPoint", standing.score}};
    keys.Merge(StandingKeys(standing));
    return keys;
}

Json MyRecordKeys(const Account& account, const Ranking& ranking)
{
    const Standing mine = ranking.Of(account.id);
    return {{"myRanking", mine.rank}, {"myBestPoint", mine.score}};
}

Json FisheryRecords(Account& account, const Request& request)
{
    const auto species = account.tables.GetFishesOnFishery(request.Get<uint16_t>("fisheryID"));
    // A fishery without species is refused rather than answered with an empty list.
    Require(!species.empty());
    const auto holder = [&](const ServerFishData* fish) {
        const Ranking ranking = FishRanking(account.world, *fish);
        // Only the best standing of each species is shown, so Top() must hold at least one.
        Json row = RecordRow(*fish, ranking.Top().front());
        row.Merge(MyRecordKeys(account, ranking));
        return row;
    };
    return {{"FisheryRanking", Map(species, holder)}};
}

Json FishRecords(Account& account, const Request& request)
{
    const ServerFishData& fish = Require(account.tables.GetFishDataByID(request.Get<uint16_t>("fishID")));
    const Ranking ranking = FishRanking(account.world, fish);
    Json reply = MyRecordKeys(account, ranking);
    reply["FishRanking"] = Map(ranking.Top(), [&](const Standing& standing) { return RecordRow(fish, standing); });
    return reply;
}

} // namespace

Routes RankingRoutes()
{
    return {{Packet::MY_WORLD_RANK, MyWorldRank},
            {Packet::WORLD_RANKING, WorldRanking},
            {Packet::FISHERY_RANKING, FisheryRecords},
            {Packet::FISH_RANKING, FishRecords}};
}

} // namespace tw::server
