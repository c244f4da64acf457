#pragma once

#include "signin/services/ServiceScreen.h"

namespace tw {

class Image;
class Text;
struct LeaderboardEntry;

/// One score of a leaderboard.
class LeaderboardRow : public CachedBehaviour {
public:
    static void Declare(Binder<LeaderboardRow>& bind);

    /// Ranks count from 1.
    void Show(int rank, const LeaderboardEntry& entry);

private:
    Ref<Image> medal;
    Ref<Text> rankText;
    Ref<Text> dateText;
    Ref<Text> scoreText;
};

/// The games stand-in's two leaderboards, which hold the best scores reported on this device.
class LeaderboardsScreen : public ServiceScreen {
public:
    static void Declare(Binder<LeaderboardsScreen>& bind);

    static void Show();

private:
    void Awake() override;
    void Fill(Node& list, std::string_view leaderboard) const;

    Ref<Node> catchList;
    Ref<Node> pointList;
    Ref<LeaderboardRow> rowTemplate;
};

} // namespace tw
