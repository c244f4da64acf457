/*
 * Keeps achievement progress, unlock times and leaderboards in the preference store, under keys
 * that join a kind and an id. No copy is held in memory: reads parse what is stored, and writes go
 * straight back. Callbacks and the presenter's screens are posted, so they run after the call that
 * caused them.
 */
#include "platform/GamesService.h"

#include "core/Strings.h"
#include "platform/Platform.h"
#include "platform/PreferenceStore.h"
#include "platform/WallClock.h"

#include <fmt/format.h>

#include <algorithm>

namespace tw {

namespace {
std::string Key(std::string_view kind, std::string_view id)
{
    return fmt::format("games/{}/{}", kind, id);
}
} // namespace

void GamesService::Authenticate(std::function<void(bool, const std::string&)> onDone)
{
    Platform::Post([this, onDone = std::move(onDone)] { onDone(active && available, ""); });
}

void GamesService::ReportProgress(std::string_view achievementId, int progress)
{
    progress = std::min(progress, COMPLETE);
    // Progress that does not rise ends here, so the unlock time is written and the notice posted
    // only once: a later report of 150 is cut to 100, which is no more than the stored 100.
    if (progress <= Progress(achievementId)) return;
    store.SetInt(Key("progress", achievementId), progress);
    if (progress < COMPLETE) return;
    store.SetString(Key("unlocked", achievementId), std::to_string(Platform::Clock().NowMillis()));
    Platform::Post([this, id = std::string(achievementId)] {
        if (presenter.showUnlocked) presenter.showUnlocked(id);
    });
}

int GamesService::Progress(std::string_view achievementId) const
{
    return store.GetInt(Key("progress", achievementId));
}

std::optional<int64_t> GamesService::UnlockTime(std::string_view achievementId) const
{
    return ParseNumber<int64_t>(store.GetString(Key("unlocked", achievementId)));
}

void GamesService::ReportScore(std::string_view leaderboardId, int64_t score, std::function<void(bool)> onDone)
{
    if (available) Record(leaderboardId, score);
    // The outcome is fixed now, so a SetAvailable before the callback does not change it.
    // Authenticate, by contrast, reads its flags when the posted action runs.
    if (onDone) Platform::Post([success = available, onDone = std::move(onDone)] { onDone(success); });
}

std::vector<LeaderboardEntry> GamesService::Leaderboard(std::string_view leaderboardId) const
{
    const std::string stored = store.GetString(Key("scores", leaderboardId));
    const auto words = Words(stored);
    const auto number = [&](size_t index) { return ParseNumber<int64_t>(words[index]).value_or(0); };
    std::vector<LeaderboardEntry> entries;
    // Words come in pairs, score and then time. A last word without a partner is dropped, and one
    // that is no number reads as 0.
    for (size_t i = 0; i + 1 < words.size(); i += 2) entries.push_back({number(i), number(i + 1)});
    return entries;
}

void GamesService::Record(std::string_view leaderboardId, int64_t score)
{
    auto entries = Leaderboard(leaderboardId);
    // With the highest first, this finds the first entry not above the score. Among 90, 70 and 50,
    // a 60 goes in before the 50, while a second 70 is left out and the first keeps its time.
    const auto place = std::ranges::lower_bound(entries, score, std::greater{}, &LeaderboardEntry::score);
    if (place != entries.end() && place->score == score) return;
    entries.insert(place, {score, Platform::Clock().NowMillis()});
    // On a full board, a score below all the others is inserted last and dropped again here.
    if (entries.size() > LEADERBOARD_SIZE) entries.pop_back();

    std::string stored;
    for (const auto& entry : entries) stored += fmt::format("{} {}\n", entry.score, entry.time);
    store.SetString(Key("scores", leaderboardId), stored);
}

void GamesService::ShowAchievements()
{
    if (presenter.showAchievements) Platform::Post(presenter.showAchievements);
}

void GamesService::ShowLeaderboards()
{
    if (presenter.showLeaderboards) Platform::Post(presenter.showLeaderboards);
}

} // namespace tw
