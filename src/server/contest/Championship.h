#pragma once

#include "server/account/Catches.h"
#include "server/contest/Ranking.h"

namespace tw::server {

/// A player's part in one championship. Everybody whose newest fishery is the same fishes for the same six species
/// there, and scores the best catch of each.
struct ChampionshipEntry {
    static constexpr size_t TARGETS = 6;

    /// The period of CHAMPIONSHIPS, which is also its index on the wire.
    int64_t round = 0;
    uint16_t fisheryID = 0;
    std::vector<int32_t> points = std::vector<int32_t>(TARGETS);
    /// Set once it is over; rank 0 is for an entry without a catch.
    std::optional<int32_t> finalRank;
    /// Its result has been shown and its reward paid.
    bool collected = false;

    TW_JSON_FIELDS(round, fisheryID, points, finalRank, collected)

    int32_t Score() const;
};

struct Championships {
    static constexpr std::string_view SECTION = "championships";

    /// Oldest first: the running one, the last that ended, and all that are not collected.
    std::vector<ChampionshipEntry> entries;
    int32_t entered = 0;
    int32_t won = 0;
    int32_t bestScore = 0;

    TW_JSON_FIELDS(entries, entered, won, bestScore)
};

/// The player's championships, with the ranks of those that have ended.
Championships& SettledChampionships(Account& account);

/// Null unless the player has entered the one under way.
ChampionshipEntry* RunningChampionship(Account& account);

ChampionshipEntry& EnterChampionship(Account& account);

/// The species of an entry; fewer than six in a small fishery.
std::vector<const ServerFishData*> ChampionshipTargets(const World& world, const ChampionshipEntry& entry);

Ranking ChampionshipRanking(World& world, const ChampionshipEntry& entry);

/// Returns whether the fish is a target of a championship that the player is fishing in.
bool ScoreChampionshipCatch(Account& account, const Catch& landed);

} // namespace tw::server
