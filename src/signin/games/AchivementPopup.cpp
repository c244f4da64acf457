/*
 * Opens the achievements directly, but the leaderboards only at the end of a chain of two score
 * reports. Report runs the next step on success; on failure it shows a network message and the
 * chain ends there.
 */
#include "signin/games/AchivementPopup.h"

#include "engine/markup/Binder.h"
#include "foundation/Achievements.h"
#include "foundation/Localization.h"
#include "platform/GamesService.h"
#include "platform/Platform.h"
#include "player/inventory/Inventory.h"
#include "ui/popups/PopupManager.h"

namespace tw {

namespace {

void Report(std::string_view leaderboard, int64_t score, Action onReported)
{
    Platform::Games().ReportScore(leaderboard, score, [onReported = std::move(onReported)](bool success) {
        if (success) return onReported();
        PopupManager::Instance()->ShowPopup("", Localization::Get("unstablenetwork"), PopupType::OK);
    });
}

} // namespace

TW_BEHAVIOUR(AchivementPopup, AnimatedPopup)
{
    TW_HANDLERS(OnClickAchivement, OnClickLeaderboard);
}

void AchivementPopup::Create()
{
    Build<AchivementPopup>("AchivementPopup").Open();
}

void AchivementPopup::OnClickAchivement()
{
    Platform::Games().ShowAchievements();
}

void AchivementPopup::OnClickLeaderboard()
{
    // Both scores are sums over the player's baits: two baits with 3 and 4 catches report 7.
    // Without baits both are 0.
    int64_t catches = 0;
    int64_t points = 0;
    for (const auto& bait : Inventory::Instance().MyBaits()) {
        catches += bait->CatchCnt();
        points += bait->BestPoint();
    }
    // The points are captured by value, since the second report starts only when the first is
    // answered.
    Report(Leaderboards::leaderboard_catch_count, catches, [points] {
        Report(Leaderboards::leaderboard_best_point, points, [] { Platform::Games().ShowLeaderboards(); });
    });
}

} // namespace tw
