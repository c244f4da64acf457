/*
 * Runs timed contests in which real and computer anglers share a ranking for each round and
 * fishery. Targets and computer anglers are not stored but drawn again from seeds made of the
 * round and fishery, so the order of draws must stay fixed. A catch raises the entry's points and
 * is posted to a board, which ChampionshipRanking merges with the computer field. An ended round
 * gets its final rank when SettledChampionships is next called.
 */
#include "server/contest/Championship.h"

#include "server/Lists.h"
#include "server/account/Fisheries.h"
#include "server/contest/ComputerAnglers.h"

#include <fmt/format.h>

namespace tw::server {

namespace {

constexpr size_t FIELD_SIZE = 20;

// By rarity.
constexpr std::array<size_t, FISH_SORT_COUNT> TARGET_COUNTS{3, 2, 1, 0};
constexpr std::array<double, FISH_SORT_COUNT> COMPUTER_CATCH_PERCENT{90, 60, 25, 0};
/// Everybody here is new to the fishery, and so are their baits.
constexpr double BEST_COMPUTER_QUALITY = 0.55;

Board BoardOf(const ChampionshipEntry& entry)
{
    return {fmt::format("championship {}", entry.fisheryID), entry.round};
}

/// The first target is landed at the start, and each other one at some time or never.
int32_t ComputerScore(const World& world, Random& random, const ComputerAngler& angler,
                      const std::vector<const ServerFishData*>& targets, double elapsed)
{
    int32_t score = 0;
    for (const ServerFishData* fish : targets) {
        // Skill scales the chance from 30% to 100% of the listed one: at skill 0.5 a fish of the
        // first rarity has 90 * 0.65 = 58.5 percent.
        const bool isLanded =
            random.Chance(COMPUTER_CATCH_PERCENT.at(fish->FishType) * std::lerp(0.3, 1.0, angler.skill));
        // All three draws are made for each target, whatever the elapsed time. Skipping one would
        // shift the later draws, and scores would jump between calls.
        const double time = random.Between(0, 1);
        const double quality = BEST_COMPUTER_QUALITY * random.Between(0, angler.skill);
        if (fish == targets.front() || (isLanded && time <= elapsed))
            score += PlausiblePoints(world.tables, *fish, quality);
    }
    return score;
}

} // namespace

int32_t ChampionshipEntry::Score() const
{
    return std::reduce(points.begin(), points.end());
}

Championships& SettledChampionships(Account& account)
{
    auto& all = account.State<Championships>();
    int64_t lastEnded = 0;
    for (ChampionshipEntry& entry : all.entries) {
        if (entry.round >= CHAMPIONSHIPS.At(account.world.now)) continue;
        // Entries are appended as rounds pass, so this ends as the newest ended round.
        lastEnded = entry.round;
        // Skipping ranked entries keeps a win from being counted twice.
        if (entry.finalRank) continue;
        entry.finalRank = ChampionshipRanking(account.world, entry).Of(account.id).rank;
        if (entry.finalRank == 1) ++all.won;
    }
    // With rounds 7 and 8 ended, a collected 7 goes, but 8 stays even when collected.
    std::erase_if(all.entries, [&](const auto& entry) { return entry.collected && entry.round < lastEnded; });
    return all;
}

ChampionshipEntry* RunningChampionship(Account& account)
{
    return FindBy(account.State<Championships>().entries, &ChampionshipEntry::round,
                  CHAMPIONSHIPS.At(account.world.now));
}

ChampionshipEntry& EnterChampionship(Account& account)
{
    auto& all = account.State<Championships>();
    ++all.entered;
    // Expects that the account has no entry for this round, as it does not look for one. back() is
    // the fishery opened last.
    return all.entries.emplace_back(
        ChampionshipEntry{CHAMPIONSHIPS.At(account.world.now), OpenFisheries(account).back().id});
}

std::vector<const ServerFishData*> ChampionshipTargets(const World& world, const ChampionshipEntry& entry)
{
    // A target's position in this list is its index in an entry's points, so each call for a round
    // must give the same order.
    Random random = SeededRandom(world, Draw::CHAMPIONSHIP_TARGETS, entry.round, entry.fisheryID);
    std::vector<const ServerFishData*> targets;
    for (size_t rarity = 0; rarity < TARGET_COUNTS.size(); ++rarity) {
        const auto fish = world.tables.GetFishesOnFishery(entry.fisheryID, static_cast<FishSortType>(rarity));
        std::ranges::copy(random.Sample(fish, TARGET_COUNTS[rarity]), std::back_inserter(targets));
    }
    return targets;
}

Ranking ChampionshipRanking(World& world, const ChampionshipEntry& entry)
{
    const auto targets = ChampionshipTargets(world, entry);
    // 0 at the start and 1 at the end of the round. It is larger afterwards, when each landed
    // target counts.
    const double elapsed =
        static_cast<double>(world.now - CHAMPIONSHIPS.Start(entry.round)) / static_cast<double>(CHAMPIONSHIPS.length);
    Random random = SeededRandom(world, Draw::CHAMPIONSHIP_FIELD, entry.round, entry.fisheryID);
    auto field = Map(DrawComputerAnglers(world, random, FIELD_SIZE), [&](const ComputerAngler& angler) {
        return Standing{angler.id, angler.card, ComputerScore(world, random, angler, targets, elapsed)};
    });

    // Each real angler takes the place of a computer one.
    const auto players = BoardOf(entry).ReadAll(world);
    // 3 players leave 17 computer anglers, and 20 or more leave none. The min keeps the unsigned
    // subtraction from wrapping.
    field.resize(FIELD_SIZE - std::min(FIELD_SIZE, players.size()));
    field.insert(field.end(), players.begin(), players.end());
    return Ranking(std::move(field));
}

bool ScoreChampionshipCatch(Account& account, const Catch& landed)
{
    ChampionshipEntry* entry = RunningChampionship(account);
    if (!entry || CHAMPIONSHIPS.IsSettling(account.world.now)) return false;
    const auto targets = ChampionshipTargets(account.world, *entry);
    const auto* target = FindBy(targets, &ServerFishData::FishID, landed.fishID);
    if (!target) return false;

    // FindBy points into targets, so the difference is the target's position.
    int32_t& best = entry->points.at(static_cast<size_t>(target - targets.data()));
    // Only the best catch of a target counts: 90 points after 120 change nothing.
    best = std::max(best, landed.point);
    BoardOf(*entry).Post(account, entry->Score());
    int32_t& bestScore = account.State<Championships>().bestScore;
    bestScore = std::max(bestScore, entry->Score());
    return true;
}

} // namespace tw::server
