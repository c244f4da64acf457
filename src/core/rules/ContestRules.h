#pragma once

#include <cstdint>

namespace tw::Rules {

/// A rival's "myScore" before the battle and while it runs.
inline constexpr int32_t RIVAL_UNFOUGHT = -1;
inline constexpr int32_t RIVAL_RUNNING = -2;

/// A tie wins, but no score at all always loses.
constexpr bool WinsRivalBattle(int32_t myScore, int32_t rivalScore)
{
    return myScore != 0 && myScore >= rivalScore;
}

} // namespace tw::Rules
