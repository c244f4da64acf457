#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

class PreferenceStore;

struct LeaderboardEntry {
    int64_t score = 0;

    /// When it was first reported, in milliseconds since 1970 UTC.
    int64_t time = 0;
};

/// Stands in for a games service: achievements and leaderboards that are kept on this device. It takes any id; which
/// ones exist, and what they are called, is for the presenter's screens to know.
class GamesService {
public:
    static constexpr int COMPLETE = 100;
    static constexpr size_t LEADERBOARD_SIZE = 10;

    /// The service's own screens. Each runs in a Platform::Pump, and may be left empty.
    struct Presenter {
        std::function<void()> showAchievements;
        std::function<void()> showLeaderboards;
        std::function<void(const std::string& achievementId)> showUnlocked;
    };

    explicit GamesService(PreferenceStore& store) : store(store) {}

    void SetPresenter(Presenter value) { presenter = std::move(value); }

    /// While unavailable, Authenticate and ReportScore fail.
    void SetAvailable(bool value) { available = value; }

    /// Authenticate fails before this.
    void Activate() { active = true; }

    /// The message is always empty: the stand-in has no words of its own for a failure.
    void Authenticate(std::function<void(bool success, const std::string& message)> onDone);

    /// Progress is a percentage, and never falls.
    void ReportProgress(std::string_view achievementId, int progress);
    int Progress(std::string_view achievementId) const;

    /// When the achievement was completed, in milliseconds since 1970 UTC.
    std::optional<int64_t> UnlockTime(std::string_view achievementId) const;

    void ReportScore(std::string_view leaderboardId, int64_t score, std::function<void(bool success)> onDone);

    /// The best different scores, highest first.
    std::vector<LeaderboardEntry> Leaderboard(std::string_view leaderboardId) const;

    void ShowAchievements();
    void ShowLeaderboards();

private:
    void Record(std::string_view leaderboardId, int64_t score);

    PreferenceStore& store;
    Presenter presenter;
    bool available = true;
    bool active = false;
};

} // namespace tw
