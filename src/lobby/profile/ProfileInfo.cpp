/*
 * Shows a player's picture: a numbered one at once and, for the player's own Google or Facebook
 * account, the downloaded one when it arrives. The flag loadProfile carries that wish from
 * SetMyProfile through OnEnable to the reply, and clearing it cancels the picture.
 */
#include "lobby/profile/ProfileInfo.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "lobby/profile/ProfileManager.h"
#include "player/user/UserData.h"
#include "signin/account/LoginManager.h"
#include "ui/UIIcons.h"

namespace tw {

TW_BEHAVIOUR(ProfileInfo, CachedBehaviour)
{
    TW_FIELDS(profile);
}

void ProfileInfo::SetOtherProfile(PROFILE_TYPE ptype, int32_t pid)
{
    // Drops a picture still on its way for the row's former player. SetMyProfile therefore raises
    // the flag only after this call.
    loadProfile = false;
    profile->SetSprite(UIIcons::ProfileIconName(ptype == PROFILE_TYPE::BASEICON ? pid : 0));
}

void ProfileInfo::SetMyProfile()
{
    const auto ptype = PROFILE_TYPE(UserData::Instance().ProfileType());
    SetOtherProfile(ptype, UserData::Instance().ProfileID());

    const SocialTypeID kind = LoginManager::SocialType();
    loadProfile = ptype == PROFILE_TYPE::SOCIALICON && (kind == SocialTypeID::GOOGLE || kind == SocialTypeID::FACEBOOK);
    if (loadProfile && ActiveInHierarchy()) ShowSocialPicture();
}

void ProfileInfo::OnEnable()
{
    if (loadProfile) ShowSocialPicture();
}

void ProfileInfo::ShowSocialPicture()
{
    const SocialTypeID kind = LoginManager::SocialType();
    const auto socialID = LoginManager::Instance()->GetSocialID(kind);
    if (!socialID) return;

    // By the time that the picture comes, a scrolling list may have given the row to another player.
    const auto show = [this](Sprite picture) {
        // The flag falls even for an empty picture, so a failed download leaves picture 0 until
        // SetMyProfile runs again.
        if (std::exchange(loadProfile, false) && picture) profile->SetSprite(picture);
    };
    if (const Sprite cached = ProfileManager::Instance().GetProfile(kind, *socialID)) return show(cached);
    ProfileManager::Instance().Fetch(kind, *socialID, WhileAlive(show));
}

} // namespace tw
