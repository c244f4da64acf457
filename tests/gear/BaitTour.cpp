/*
 * Takes pictures of the bait screen for a mixed collection: an upgrade through its effect, a
 * locked bait, one at the top level and the fishery's own. Equipping also sets the level of a
 * bait.
 */
#include "server/Arranger.h"
#include "support/Play.h"
#include "ui/MenuID.h"

namespace tw {

TEST_F(Tour, Baits)
{
    StartInLobby([](server::Arranger& account) {
        account.Set(SortID::GOLD, 12480);
        // The pieces vary by id: bait 100 gets 2, 101 gets 5 and 107 gets 11.
        for (const uint16_t bait : {100, 101, 102, 104, 107, 110, 111, 115, 119})
            account.Give(SortID::BAIT, 2 + bait % 4 * 3, bait);
        account.EquipBait(104, 10);
        account.EquipBait(102, 3);
        account.Give(SortID::BAIT, 30, 102);
        account.LandFish(3, 1.5f);
        account.LandFish(5, 2.3f);
    });
    ClosePopups();
    OpenMenu(MenuID::BAIT, "100");
    Shot("bait");

    Tap("BaitUI/upgrade");
    Shot("bait-upgrade");
    Tap("BaitUpgradePopup/upgradeAll");
    // These three follow the same effect, so no step may come between them.
    Shot("bait-upgrade-charging", 1);
    Shot("bait-upgrade-flash", 0.7f);
    Shot("bait-upgrade-done", 3);
    Back();

    Tap("BaitUI/003");
    Shot("bait-locked");
    Tap("BaitUI/004");
    Shot("bait-top-level");
    OpenMenu(MenuID::BAIT, "100", "199");
    Shot("bait-of-the-fishery");
}

} // namespace tw
