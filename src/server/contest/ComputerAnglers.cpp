/*
 * Makes up a field of computer opponents from the world's seed, so that an index stands for the
 * same person whenever it is asked for. ComputerAnglerAt builds one from its index,
 * DrawComputerAnglers picks several indexes and builds those, and PlausiblePoints gives contests a
 * score to put beside them. Nothing is stored, so a change to a list, a constant or the order of
 * the draws changes the anglers of existing saves.
 */
#include "server/contest/ComputerAnglers.h"

#include "core/rules/CatchRules.h"
#include "server/Lists.h"

#include <fmt/format.h>

namespace tw::server {

namespace {

constexpr std::array NAME_STARTS{"Salty", "Reef",  "Tide",  "Misty", "Lucky", "Coral", "Storm",
                                 "Drift", "Rusty", "Sunny", "Kelp",  "Frost", "Amber", "Deep",
                                 "Swift", "Brook", "Dusk",  "Pearl", "Old",   "Wild"};
constexpr std::array NAME_ENDS{"Finn", "Otter",  "Heron", "Marlin", "Hook",    "Gull",
                               "Mako", "Caster", "Koi",   "Pike",   "Skipper", "Tern"};
constexpr size_t NAMES = NAME_STARTS.size() * NAME_ENDS.size();
/// Shares no factor with NAMES, so stepping by it meets every name once.
constexpr size_t NAME_STRIDE = 77;
static_assert(COMPUTER_ANGLERS <= NAMES && std::gcd(NAMES, NAME_STRIDE) == 1);

constexpr std::array COUNTRIES{"ARG", "AUS", "BRA", "CAN", "CHE", "CHN", "DEU", "ESP", "FIN", "FRA",
                               "GBR", "IDN", "IND", "IRL", "ITA", "JPN", "KOR", "MEX", "NLD", "NOR",
                               "NZL", "POL", "PRT", "RUS", "SWE", "THA", "TUR", "TWN", "USA", "VNM"};

constexpr int LOWEST_LEVEL = 3;
constexpr int HIGHEST_LEVEL = 55;
constexpr double LOWEST_RATIO = 0.7;
constexpr double HIGHEST_RATIO = 2.3;

std::string NameAt(size_t number)
{
    // The remainder picks the start and the quotient the end: 77 gives start 17 and end 3,
    // "PearlMarlin". From 240 on the names repeat.
    return fmt::format("{}{}", NAME_STARTS[number % NAME_STARTS.size()],
                       NAME_ENDS[number % NAMES / NAME_STARTS.size()]);
}

} // namespace

ComputerAngler ComputerAnglerAt(const World& world, size_t index)
{
    Random random = SeededRandom(world, Draw::ANGLER, static_cast<int64_t>(index));
    const double skill = 1 - static_cast<double>(index) / COMPUTER_ANGLERS;
    // Index 0 has id -1 and skill 1. Index 100 has skill 0.5, whose square 0.25 gives level 16, so
    // high levels are rare. The seed is made unsigned because a negative remainder would break the
    // name's number.
    return {.id = -1 - static_cast<int64_t>(index),
            .card = {NameAt(static_cast<uint64_t>(world.seed) % NAMES + index * NAME_STRIDE),
                     static_cast<int>(std::lerp(LOWEST_LEVEL, HIGHEST_LEVEL, skill * skill)),
                     static_cast<uint8_t>(random.Below(AnglerCard::PICTURES)), random.Pick(COUNTRIES)},
            .skill = skill};
}

std::vector<ComputerAngler> DrawComputerAnglers(const World& world, Random& random, size_t count, size_t first,
                                                size_t last)
{
    // `first` must not exceed `last`, or the unsigned difference wraps.
    std::vector<size_t> places(last - first);
    std::iota(places.begin(), places.end(), first);
    return Map(random.Sample(std::move(places), count), [&](size_t index) { return ComputerAnglerAt(world, index); });
}

bool IsComputerName(std::string_view name)
{
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    // Tries all 240 names, not just the 200 in use, since the seed decides which those are.
    for (size_t number = 0; number < NAMES; ++number)
        if (std::ranges::equal(name, NameAt(number), {}, lower, lower)) return true;
    return false;
}

int32_t PlausiblePoints(const ServerGameData& tables, const ServerFishData& fish, double quality)
{
    const auto ratio = static_cast<float>(std::lerp(LOWEST_RATIO, HIGHEST_RATIO, quality));
    return Rules::FishPoints(tables.GetFishTypePoint(fish.FishType), fish.FishBasePoint, ratio, 0);
}

} // namespace tw::server
