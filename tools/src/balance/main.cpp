/*
 * Reads the command line and runs one of two measurements: the table of bot fights, or a journey
 * of a new account when that subcommand is given. Errors thrown by either end up on stderr with a
 * failing exit code.
 */
#include "Fights.h"
#include "journey/Voyager.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

int main(int argc, char** argv)
{
    int fights = 40;
    std::string stage;
    CLI::App options("Lets bots fight fish, and prints how that went. Seconds and combos are medians of the landed.");
    options.add_option("--fights", fights, "Fights for each row")->check(CLI::PositiveNumber)->capture_default_str();
    options.add_option("--stage", stage, "Only this stage")->check(CLI::IsMember(tw::FightStageNames()));

    tw::Voyager::Plan plan;
    // Optional; with it, --fights and --stage have no effect.
    CLI::App& journey = *options.add_subcommand("journey", "Play a new account from fishery to fishery instead");
    journey.add_option("--to", plan.lastFisheryID, "The fishery at which it ends")->capture_default_str();
    journey.add_option("--seed", plan.seed, "The luck of game and server")->capture_default_str();
    journey.add_flag("--every-quest", plan.everyQuest, "Leave no fishery before its last main quest is done");
    // Returns from main by itself after a bad option or --help.
    CLI11_PARSE(options, argc, argv);

    try {
        // An App converts to true once it has been parsed, which tells whether the subcommand was
        // given.
        journey ? tw::Voyager(plan).Travel() : tw::MeasureFights(fights, stage);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
