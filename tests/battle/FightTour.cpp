/*
 * Walks an account past the tutorial through a cast, a bite, a cancelled hook and the sonar panel,
 * taking a named shot at each stop.
 */
#include "driver/Angler.h"
#include "player/user/UserData.h"
#include "support/Play.h"

namespace tw {

TEST_F(Tour, CastAndBite)
{
    StartInLobby([](server::Arranger& account) {
        account.SkipTutorial();
        account.Set(SortID::ITEM_POINT, 2);
    });
    ClosePopups();

    TapAt(Reach("MainUI/cast"));
    Shot("cast", 1);
    WaitFor("Hook/cancel");
    Shot("bite", 0.4f);
    Tap("Hook/cancel");
    WaitForLobby();

    // The point item is checked only for this second cast, which ends at the sonar panel.
    UserData::Instance().GetExpItem(ExpItemType::POINT).SetChecked(true);
    CastAndWaitForBite();
    Shot("sonar", 0.6f);
    Tap("SonarPanel/next");
    WaitFor("SonarPanel/nextCover");
    Shot("sonar_last", 0.6f);
}

} // namespace tw
