/*
 * Takes pictures of the star, mission and progress screens for an account with a varied catch. The
 * level reward is claimed first, so that its popup is gone before the fish rows are tapped.
 */
#include "support/Play.h"

namespace tw {

TEST_F(Tour, FisheryStarsAndMissions)
{
    StartInLobby([](server::Arranger& account) {
        account.SkipTutorial();
        // Spreads the size ratios by fish: fish 1 gets 1.02 and fish 5 gets 1.5.
        for (const uint16_t fishID : {1, 2, 3, 5, 9, 10, 15, 18})
            account.LandFish(fishID, 0.9f + 0.12f * float(fishID % 7));
        for (const uint16_t fishID : {2, 9}) account.LandFish(fishID, 1.6f);
        account.EquipBait(103, 2);
    });
    ClosePopups();
    Tap("MainUI/fold");
    Tap("MainUI/stars");
    Shot("stars");
    Tap("FisheryStarUI/FisheryLevelListItem[0]/claim");
    Wait(1);
    Tap("RewardPopup/ok");
    Tap("FisheryStarUI/FishStarListItem[1]");
    Shot("stars_fish");
    Tap("FisheryStarUI/FishStarListItem[9]/box");
    Tap("FisheryStarUI/FishStarListItem[10]/nameText");
    Shot("stars_rewards");
    Back();

    // Tapping fold on an open menu would close it.
    if (!IsShowing("MainUI/missions")) Tap("MainUI/fold");
    Tap("MainUI/missions");
    Shot("fish_missions");
    Back();

    OpenMenu(MenuID::MYINFO, "PROGRESS");
    Tap("FisheryProgressListItem[0]/detail");
    Shot("fishery_progress");
}

} // namespace tw
