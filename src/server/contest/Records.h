#pragma once

#include "server/account/Catches.h"
#include "server/contest/Ranking.h"

/// The rankings that every catch counts for.
namespace tw::server {

void PostCatch(Account& account, uint16_t fishID, int32_t point);

/// The best catch of each angler for one species.
Ranking FishRanking(World& world, const ServerFishData& fish);

/// The points of all catches of one week, so far.
Ranking WeekRanking(World& world, int64_t week);

/// The first week that has a ranking. It lies before the save was made, so that there is a past from the start.
int64_t FirstWeek(const World& world);

/// What the weeks that are over add up to.
struct HallOfFame {
    /// By each angler's best week.
    Ranking ranking;
    /// The weeks won, by angler.
    std::map<int64_t, int32_t> wins;
};

HallOfFame BuildHallOfFame(World& world);

/// "myRank" of a catch and "bestRecord" of its species. A lost fish has neither rank nor record.
Json CatchRankKeys(Account& account, const std::optional<Catch>& landed);

} // namespace tw::server
