#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

namespace tw {

struct SoakOptions {
    /// Decides everything: the account, the server's settings, the network and each touch.
    int64_t seed = 1;

    /// The run ends with the first round that passes this many.
    long frames = 0;

    /// Where to write each step as it is taken, if anywhere.
    std::FILE* trace = nullptr;
};

struct SoakTally {
    long frames = 0;
    int launches = 0;
    int comparisons = 0;
    size_t controls = 0;
    size_t requests = 0;
};

/// Lets a monkey loose on the game, in rounds, over a bad network. After each round the game is either cut off where it
/// stands, or must find its way back to the lobby and hold what a fresh login holds. Throws std::runtime_error, with
/// the last steps, at the first thing that is wrong.
SoakTally Soak(const SoakOptions& options);

} // namespace tw
