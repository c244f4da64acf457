/*
 * Plays one round of the recycling minigame from the lobby to the claimed reward, with a picture
 * at each stage. Each tap or wait needs the screen that the step before it brings up, so the steps
 * keep this order.
 */
#include "data/GameManager.h"
#include "driver/Stacking.h"
#include "net/Reply.h"
#include "support/Play.h"

namespace tw {

TEST_F(Tour, Recycling)
{
    StartInLobby([](server::Arranger& account) { account.SkipTutorial(); });
    ClosePopups();
    GameManager::OnGameBaseInfoSync({1, {{"minigameAdRatio", 100}}, {}});
    Tap("MainUI/minigame");
    Tap("RecyclingGamePopup/start");
    Shot("recycling_doors", 0.7f);
    Stacking::DropAt(0);
    Shot("recycling_first_box", 2.2f);
    // These four drops stay within 20 of the middle and stack up; the later one at 250 misses the
    // tower.
    for (const float x : {20, -10, 10, 0}) Stacking::DropAt(x);
    Shot("recycling_tower", 2.2f);
    Stacking::DropAt(250);
    Shot("recycling_over", 0.7f);
    WaitFor("RecyclingGame/press");
    Shot("recycling_press", 0.55f);
    WaitFor("MinigameRewardPopup");
    Shot("recycling_sum", 1.8f);
    WaitFor("MinigameRewardPopup/plain/claim");
    Shot("recycling_offers");
    Tap("MinigameRewardPopup/plain/claim");
    Shot("recycling_claimed", 0.4f);
    Tap("MinigameRewardPopup/ok");
    Shot("recycling_slots");
}

} // namespace tw
