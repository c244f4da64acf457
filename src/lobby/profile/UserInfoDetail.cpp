/*
 * Adds the id and exact experience to the base summary, and opens the name popup or the picture
 * tab. The experience figures are read once in Awake.
 */
#include "lobby/profile/UserInfoDetail.h"

#include "engine/markup/Binder.h"
#include "lobby/profile/MyinfoUI.h"
#include "lobby/profile/NameChangePopup.h"
#include "player/user/UserData.h"
#include "signin/account/LoginManager.h"
#include "ui/widgets/FixedText.h"

namespace tw {

TW_BEHAVIOUR(UserInfoDetail, UserInfoUI)
{
    TW_FIELDS(userIDText, nowXpText, maxXpText);
    TW_HANDLERS(OnClickChangeUserName, OnClickProfile);
}

void UserInfoDetail::Awake()
{
    // The base draws the shared parts and subscribes to the player's events, so it must run too.
    UserInfoUI::Awake();
    userIDText->SetText(LoginManager::UserID());
    nowXpText->SetValue(UserData::Instance().NowXp());
    maxXpText->SetValue(UserData::Instance().MaxXp());
}

void UserInfoDetail::OnClickChangeUserName()
{
    NameChangePopup::Create();
}

void UserInfoDetail::OnClickProfile()
{
    if (MyinfoUI* screen = MyinfoUI::Instance()) screen->InitTab(MyinfoUI::Tabs::PROFILE);
}

} // namespace tw
