/*
 * Collects the rewards that are due by tapping through the lobby's screens. The groups for daily
 * quests, stars and missions first ask the player's models whether anything is due, and open a
 * screen only then. ClaimRows does the tapping there, and each group goes back to the lobby at its
 * end, because the next one looks for its tile under MainUI.
 */
#include "Claims.h"

#include "Screens.h"
#include "driver/Driver.h"
#include "player/ads/AdsManager.h"
#include "player/fishery/FisheryStar.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "store/free/FreeRewards.h"

#include <fmt/format.h>

namespace tw {

namespace {

/// More than any row ever holds.
constexpr int MOST_CLAIMS = 20;

void OpenGoal(std::string_view tile)
{
    // A panel that shows at a scale below 1 counts as folded too, so the fold button is tapped
    // before the tile is looked for.
    if (!Driver::IsShowing("MainUI/unfolded") || Driver::WaitFor("MainUI/unfolded").LocalScale().x < 1)
        Screens::TapAndReturn("MainUI", "fold");
    Driver::Tap(fmt::format("MainUI/{}", tile));
}

/// Taps `button` in each of the screen's rows for as long as that row shows `mark`.
void ClaimRows(std::string_view screen, std::string_view rows, std::string_view mark, std::string_view button)
{
    const size_t count = Driver::FindAll(fmt::format("{}/{}", screen, rows)).size();
    for (size_t row = 0; row < count; ++row) {
        // One row can hold several rewards, so its mark is looked up again after each claim.
        // Twenty claims are allowed; a mark that still shows after them ends the journey instead
        // of looping forever.
        for (int claims = 0; Driver::IsShowing(fmt::format("{}/{}[{}]/{}", screen, rows, row, mark)); ++claims) {
            if (claims == MOST_CLAIMS) throw std::runtime_error(fmt::format("a reward of {} stays", screen));
            Screens::TapAndReturn(screen, fmt::format("{}[{}]/{}", rows, row, button));
        }
    }
}

void ClaimDailyQuests()
{
    if (!Quest::Instance().HasDailyReward()) return;
    OpenGoal("daily");
    ClaimRows("DailyQuestPopup", "DailyQuestListItem", "claim", "claim");
    Screens::BackToLobby();
}

void ClaimStars()
{
    if (!FisheryStar::Instance().CheckRewardable()) return;
    OpenGoal("stars");
    // Both lists are gone through, whichever has something due. A row without a red dot costs no
    // tap.
    ClaimRows("FisheryStarUI", "FishStarListItem", "RedDot", "box");
    ClaimRows("FisheryStarUI", "FisheryLevelListItem", "RedDot", "claim");
    Screens::BackToLobby();
}

void ClaimMissions()
{
    const auto done = [](const auto& bait) { return bait->MissionState() == FishMissionState::DONE; };
    if (std::ranges::none_of(Inventory::Instance().GetBaitOnFishery(Quest::Instance().CurrentFisheryID()), done))
        return;
    OpenGoal("missions");
    ClaimRows("FishMissionPopup", "FishMissionListItem", "claim", "claim");
    Screens::BackToLobby();
}

void TakeFreeReward(AdType type, std::string_view tile)
{
    if (FreeRewards::AnyLeftToday(type) && FreeRewards::IsReady(type)) Screens::TapAndReturn("MainUI", tile);
}

} // namespace

void ClaimRewards()
{
    if (Driver::IsShowing("QuickMainQuest/claim")) Screens::TapAndReturn("MainUI", "QuickMainQuest/claim");
    ClaimDailyQuests();
    ClaimStars();
    ClaimMissions();
    TakeFreeReward(AdType::FREE_BAIT, "freePack");
    TakeFreeReward(AdType::FREE_GACHA, "freeBox");
}

} // namespace tw
