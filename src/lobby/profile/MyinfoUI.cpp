/*
 * Runs the player's own screen with its tabs and saves a changed picture when the screen closes.
 * Awake notes the picture in use, and SaveProfile compares against it on the onBack signal.
 */
#include "lobby/profile/MyinfoUI.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Toggle.h"
#include "lobby/profile/ProfileInfo.h"
#include "lobby/profile/UserInfoDetail.h"
#include "lobby/profile/UserProfileInfo.h"
#include "net/NetworkManager.h"
#include "player/user/UserData.h"
#include "signin/account/LoginManager.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

TW_BEHAVIOUR(MyinfoUI, StackedUI)
{
    TW_FIELDS(tabMenuList, infoList, userInfoDetail, userProfileInfo, bgm);
    TW_HANDLERS(OnChangedTab);
}

void MyinfoUI::Awake()
{
    StackedScreen::Awake();
    userProfileInfo->Init();
    savedProfileID = UserData::Instance().ProfileID();

    // Not only Back closes the screen: the world ranking takes its place.
    onBack.Connect([this] { SaveProfile(); });
}

void MyinfoUI::OnEnable()
{
    SoundManager::Instance()->PlayBg(bgm);
}

void MyinfoUI::Init(Tabs tab)
{
    Open();
    InitTab(tab);
}

void MyinfoUI::InitTab(Tabs tab)
{
    // Only the toggle is switched here; the panel follows through OnChangedTab. The order of Tabs
    // must match both tabMenuList and infoList, as PROFILE is index 2 in each, and at() throws if
    // the list is too short.
    tabMenuList.at(size_t(tab))->SetIsOn(true);
}

void MyinfoUI::OnChangedTab(Tabs tab)
{
    infoList->SetToggleObject(int(tab));
}

void MyinfoUI::ChangeUsername()
{
    // Reads the name back from LoginManager, so the new one must be stored there before this call.
    userInfoDetail->UpdateName(LoginManager::NickName());
}

void MyinfoUI::SaveProfile()
{
    const uint8_t pictureID = UserData::Instance().ProfileID();
    // An unchanged picture sends nothing to the server.
    if (pictureID == savedProfileID) return;
    NetworkManager::Instance()->SendWithDictionary(Packet::SET_PROFILE,
                                                   {{"profileType", PROFILE_TYPE::BASEICON}, {"pictureID", pictureID}});
}

} // namespace tw
