/*
 * Puts the login and notification managers on nodes of their own under the scene's root, gives the
 * UI its ways to create and restart the title, and hands the platform's services the functions
 * that show their screens.
 */
#include "app/wiring/Wiring.h"
#include "engine/scene/Scene.h"
#include "platform/AdsService.h"
#include "platform/GamesService.h"
#include "platform/IdentityService.h"
#include "platform/Platform.h"
#include "signin/account/LoginManager.h"
#include "signin/games/AchievementScreens.h"
#include "signin/games/LeaderboardsScreen.h"
#include "signin/services/AccountChooser.h"
#include "signin/services/AdvertScreen.h"
#include "signin/settings/NotificationManager.h"
#include "signin/title/Main.h"
#include "ui/UIHooks.h"

namespace tw {

void WireSignIn()
{
    Scene::Root().Add<Node>().Add<LoginManager>();
    Scene::Root().Add<Node>().Add<NotificationManager>();

    UIHooks& hooks = UIHooks::Current();
    hooks.createTitle = Main::Create;
    hooks.restartTitle.Connect([] { Main::Instance()->StartGame(); });
    hooks.backKeyLocks.push_back(ServiceScreen::AnyIsShowing);

    // The platform's services must be installed by now, which Play does before it builds the game.
    Platform::Identity().SetPresenter(AccountChooser::Show);
    Platform::Ads().SetPresenter(AdvertScreen::Show);
    Platform::Games().SetPresenter({AchievementsScreen::Show, LeaderboardsScreen::Show, AchievementBanner::Announce});
}

} // namespace tw
