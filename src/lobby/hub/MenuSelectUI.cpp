/*
 * Answers the buttons of the lobby's side menu. Most of them open a stacked screen or a popup
 * directly, without hiding the menu here. Achievements take a detour through LoginManager: the
 * popup is created only once the sign-in has reported success.
 */
#include "lobby/hub/MenuSelectUI.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/AnalyticsEvent.h"
#include "foundation/Localization.h"
#include "signin/account/LoginManager.h"
#include "signin/games/AchivementPopup.h"
#include "signin/settings/SettingPopup.h"
#include "ui/UIManager.h"
#include "ui/popups/PopupManager.h"

namespace tw {

TW_BEHAVIOUR(MenuSelectUI, Behaviour)
{
    TW_FIELDS(gamesServiceIcon);
    TW_HANDLERS(Hide, OnClickMyInfo, OnClickStore, OnClickSetting, OnClickWorldRanking, OnClickAchievement);
}

void MenuSelectUI::Awake()
{
    SingletonBehaviour::Awake();
    gamesServiceIcon->SetSprite(UIManager::GetSpriteWithUIAtlas("ico_gamegoogle"));
}

void MenuSelectUI::OnClickMyInfo()
{
    UIManager::Instance()->OpenStackedUI(MenuID::MYINFO, "DETAIL");
}

void MenuSelectUI::OnClickStore()
{
    UIManager::Instance()->OpenStackedUI(MenuID::STORE, "SPECIAL");
}

void MenuSelectUI::OnClickSetting()
{
    SettingPopup::Create();
}

void MenuSelectUI::OnClickWorldRanking()
{
    // The one button of this menu that logs its click here.
    LogEvent(AnalyticsEvent::CLICK_MENU_WORLDRANKING);
    UIManager::Instance()->OpenStackedUI(MenuID::WORLDRANKING, "WEEK");
}

void MenuSelectUI::OnClickAchievement()
{
    LoginManager::Instance()->SocialSignIn(WhileAlive([](bool success, const std::string& message) {
        // A failed sign-in shows the message that came with it. Only when that is empty does the
        // localized general text stand in, so the player never gets a blank popup.
        if (success) return AchivementPopup::Create();
        const std::string text = message.empty() ? Localization::Get("games_signin_failed") : message;
        PopupManager::Instance()->ShowPopup("", text, PopupType::OK);
    }));
}

} // namespace tw
