#pragma once

#include "core/Json.h"
#include "core/kinds/SocialTypeID.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class Image;
class Text;

/// The game account that a provider's account is linked to.
struct LinkedAccount {
    std::string userID;
    std::string userName;
    int32_t userLV = 0;
    int64_t lastPacketTime = 0;
    uint8_t pictureID = 0;

    TW_JSON_FIELDS(userID, userName, userLV, lastPacketTime, pictureID)
};

/// Offers to play the account that the chosen provider account already has, in place of the present one. Closing it
/// signs the provider out again.
class AccountSyncPopup : public AnimatedPopup {
public:
    static void Declare(Binder<AccountSyncPopup>& bind);

    static void Create(SocialTypeID kind, const LinkedAccount& account);

private:
    void Init(SocialTypeID kind, const LinkedAccount& account);
    void OnClickAccountSync();

    Ref<Image> profileIcon;
    Ref<Text> userLevelText;
    Ref<Text> userNameText;
    Ref<Text> userIDText;
    Ref<Text> lastTimeText;

    std::string _tempUserID;
    std::string _tempUserName;
    SocialTypeID _tempSocialType = SocialTypeID::GUEST;
    bool bSyncSuccess = false;
};

} // namespace tw
