/*
 * Shows the game account that a provider's account already belongs to, and lets the player switch
 * to it. Init keeps that identity, since it is stored only when the button is pressed; the press
 * wipes the present account's data first and then returns to the title. Going back without
 * switching signs the provider out.
 */
#include "signin/account/AccountSyncPopup.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/Localization.h"
#include "foundation/UtcTime.h"
#include "signin/account/LoginManager.h"
#include "signin/title/Main.h"
#include "ui/UIManager.h"

namespace tw {

TW_BEHAVIOUR(AccountSyncPopup, AnimatedPopup)
{
    TW_FIELDS(profileIcon, userLevelText, userNameText, userIDText, lastTimeText);
    TW_HANDLERS(OnClickAccountSync);
}

void AccountSyncPopup::Create(SocialTypeID kind, const LinkedAccount& account)
{
    Build<AccountSyncPopup>("AccountSyncPopup").Init(kind, account);
}

void AccountSyncPopup::Init(SocialTypeID kind, const LinkedAccount& account)
{
    Open();
    _tempSocialType = kind;
    _tempUserID = account.userID;
    _tempUserName = account.userName;
    onBack.Connect(this, [this] {
        // After a switch the sign-in must stay, because the next login proves the account with it.
        if (!bSyncSuccess) LoginManager::Instance()->LogOut(_tempSocialType);
    });

    profileIcon->SetSprite(UIManager::GetSpriteWithUIAtlas(UIManager::ProfileIconName(account.pictureID)));
    userLevelText->SetText(std::to_string(account.userLV));
    userNameText->SetText(account.userName);
    userIDText->SetText(account.userID);
    const DateTime lastTime = UtcTime::GetLocalDateTime(account.lastPacketTime);
    lastTimeText->SetText(Localization::Get("last_log_time", lastTime.ToString("yyyy-MM-dd HH:mm:ss")));
}

void AccountSyncPopup::OnClickAccountSync()
{
    // While it closes, the sign-out is on its way, and the next login would be refused.
    if (!ButtonActivity()) return;

    // This comes first: it sets the identity to a new guest's, and would undo the three setters
    // below.
    LoginManager::ClearUserAccountData(true);
    LoginManager::SetUserID(_tempUserID);
    LoginManager::SetNickName(_tempUserName);
    LoginManager::SetSocialType(_tempSocialType);
    bSyncSuccess = true;
    Main::ReturnAfterNotice("", "loadcomplete");
}

} // namespace tw
