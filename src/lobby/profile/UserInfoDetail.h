#pragma once

#include "lobby/profile/UserInfoUI.h"

namespace tw {

/// The summary with the player's id and exact experience, and the ways to change name and picture.
class UserInfoDetail : public UserInfoUI {
public:
    static void Declare(Binder<UserInfoDetail>& bind);

private:
    void Awake() override;
    void OnClickChangeUserName();
    void OnClickProfile();

    Ref<Text> userIDText;
    Ref<FixedText> nowXpText;
    Ref<FixedText> maxXpText;
};

} // namespace tw
