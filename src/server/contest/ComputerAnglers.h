#pragma once

#include "server/account/Account.h"

#include <string_view>

namespace tw::server {

/// Somebody to beat when a player is alone on a server. Nothing of them is saved: all follows from the save's seed.
struct ComputerAngler {
    /// Negative, which tells them from accounts.
    int64_t id = 0;
    AnglerCard card;
    /// From 0 to 1.
    double skill = 0;
};

inline constexpr size_t COMPUTER_ANGLERS = 200;

/// They are in order of skill, the best first.
ComputerAngler ComputerAnglerAt(const World& world, size_t index);

/// Different ones, from the places `first` up to `last`, which is not included.
std::vector<ComputerAngler> DrawComputerAnglers(const World& world, Random& random, size_t count, size_t first = 0,
                                                size_t last = COMPUTER_ANGLERS);

bool IsComputerName(std::string_view name);

/// The points of a catch. A quality of 0 is the least that starter gear brings, and 1 is a ten-star fish.
int32_t PlausiblePoints(const ServerGameData& tables, const ServerFishData& fish, double quality);

/// What a source that is made from the seed is for, so that no two uses share their draws.
enum class Draw { ANGLER, FISH_RECORDS, WEEK, CHAMPIONSHIP_TARGETS, CHAMPIONSHIP_FIELD, RIVAL_POINTS };

/// A source that gives the same draws whenever it is made with the same keys.
inline Random SeededRandom(const World& world, Draw use, int64_t key, int64_t secondKey = 0)
{
    return {world.seed, static_cast<int64_t>(use), key, secondKey};
}

} // namespace tw::server
