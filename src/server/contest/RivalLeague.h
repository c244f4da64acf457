#pragma once

#include "server/contest/Ranking.h"

#include <numeric>

namespace tw::server {

/// What an opponent sets the player: the best catch of each of three species must add up to `score`.
struct Challenge {
    static constexpr size_t TARGETS = 3;

    uint16_t fisheryID = 0;
    std::vector<uint16_t> targets;
    int32_t score = 0;

    TW_JSON_FIELDS(fisheryID, targets, score)
};

/// One opponent of the day, and the player's battle against them.
struct RivalMatch {
    enum class Stage { UNFOUGHT, RUNNING, SETTLED };

    int64_t angler = 0;
    AnglerCard card;
    int32_t battlePoints = 0;
    Challenge challenge;

    Stage stage = Stage::UNFOUGHT;
    uint64_t battleIndex = 0;
    int64_t endTime = 0;
    std::vector<int32_t> points = std::vector<int32_t>(Challenge::TARGETS);
    int32_t wonCoins = 0;
    int32_t wonPoints = 0;

    TW_JSON_FIELDS(angler, card, battlePoints, challenge, stage, battleIndex, endTime, points, wonCoins, wonPoints)

    int32_t Score() const { return std::reduce(points.begin(), points.end()); }
};

/// A player's standing in the rival mode.
struct RivalLeague {
    static constexpr std::string_view SECTION = "rival";

    /// The day of `matches`.
    int64_t day = 0;
    int tier = 1;
    int32_t battlePoints = 0;
    std::vector<RivalMatch> matches;
    uint64_t lastBattleIndex = 0;
    /// The last battle in which the player scored: what other players meet.
    std::optional<Challenge> record;

    // What the player has yet to be told.
    std::vector<RivalMatch> unseenResults;
    /// A day with battles that has ended, and the tier that the player had on it; 0 for none.
    int64_t unseenDay = 0;
    int unseenDayTier = 0;
    bool unseenReset = false;

    TW_JSON_FIELDS(day, tier, battlePoints, matches, lastBattleIndex, record, unseenResults, unseenDay, unseenDayTier,
                   unseenReset)
};

/// The player's league, with the battles, days and seasons that have ended settled.
RivalLeague& SettledLeague(Account& account);

/// Fills today's group: with the players of the tier who have a record, and then with computer anglers.
void FillGroup(Account& account);

/// Ends a running battle, and pays for it.
void SettleBattle(Account& account, RivalMatch& match);

/// This season's ranking of a tier, by battle points.
Ranking TierRanking(World& world, int tier);

} // namespace tw::server
