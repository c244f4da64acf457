#pragma once

#include "server/account/Account.h"

#include <span>

namespace tw::server {

/// One angler's line in a ranking.
struct Standing {
    /// An account's id, or a computer angler's.
    int64_t angler = 0;
    AnglerCard card;
    int32_t score = 0;
    /// How many catches made the score.
    int32_t tally = 0;
    /// From 1; 0 for somebody who is not ranked.
    int32_t rank = 0;
};

/// The saved scores of real accounts in one round of one contest.
struct Board {
    std::string name;
    int64_t round = 0;

    /// The account's score and tally; both 0 when it has none here.
    Standing Read(Account& account) const;
    void Post(Account& account, int32_t score, int32_t tally = 0) const;
    void Remove(Account& account) const;

    /// Everybody on it, in the order in which they reached their scores.
    std::vector<Standing> ReadAll(World& world) const;
};

/// Standings by score, the highest first. Of equal scores the one that was given first ranks higher.
class Ranking {
public:
    explicit Ranking(std::vector<Standing> standings);

    /// The computer anglers together with everybody on the board.
    Ranking(std::vector<Standing> computers, World& world, const Board& board);

    /// Blank, with rank 0, for somebody who is not in it.
    Standing Of(int64_t angler) const;

    /// No more than a screen lists.
    std::span<const Standing> Top(size_t count = 100) const
    {
        return std::span(standings).first(std::min(count, standings.size()));
    }

    /// The rank that the angler would have with that score.
    int32_t RankWith(int64_t angler, int32_t score) const;

private:
    std::vector<Standing> standings;
};

/// "userName", "userLv", "pictureID" and "countryCode".
Json CardKeys(const AnglerCard& card);

/// The same with "ranking" and "score".
Json StandingKeys(const Standing& standing);

} // namespace tw::server
