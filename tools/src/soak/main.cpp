/*
 * Turns the command line into options for the random player and runs it for one seed after another
 * in this process. Each run that ends well prints its tally. The first exception ends the whole
 * series and names its seed, which can then be given again with `--trace`.
 */
#include "driver/Soak.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
{
    // At 60 frames a second, 100,000 frames are about 28 minutes of play.
    tw::SoakOptions soak{.frames = 100'000};
    int runs = 1;
    bool trace = false;

    CLI::App options("Plays the game at random over a bad network, and stops at the first thing that is wrong.");
    options.add_option("--seed", soak.seed, "The same seed gives the same run")->capture_default_str();
    options.add_option("--frames", soak.frames, "About how long a run is, at 60 a second")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    options.add_option("--runs", runs, "How many seeds to try, counting up")->check(CLI::PositiveNumber);
    options.add_flag("--trace", trace, "Print every step before it is taken");
    // This macro returns from `main` itself, both for a bad option and for `--help`.
    CLI11_PARSE(options, argc, argv);
    if (trace) soak.trace = stderr;

    // Or the offscreen window would swallow Ctrl-C.
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", 1);

    try {
        // The seed rises only after a run succeeds, so the handler below still names the one that
        // failed: from seed 7, three runs try 7, 8 and 9.
        for (; runs > 0; --runs, ++soak.seed) {
            const tw::SoakTally tally = tw::Soak(soak);
            fmt::print(stderr,
                       "seed {}: {} frames, {} different controls, {} requests, {} launches, {} logins compared\n",
                       soak.seed, tally.frames, tally.controls, tally.requests, tally.launches, tally.comparisons);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "seed {} failed: {}\n", soak.seed, error.what());
        return EXIT_FAILURE;
    }
}
