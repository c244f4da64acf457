#pragma once

#include "core/Enum.h"
#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedUI.h"

namespace tw {

class Toggle;
class ToggleObject;
class UserInfoDetail;
class UserProfileInfo;

/// The player's own screen: their details, their records and the choice of their picture.
class MyinfoUI : public StackedScreen<MyinfoUI> {
public:
    static void Declare(Binder<MyinfoUI>& bind);

    enum class Tabs { DETAIL, PROGRESS, PROFILE };

    void Init(Tabs tab);
    void InitTab(Tabs tab);

    /// Shows the nickname that the device holds.
    void ChangeUsername();

private:
    void Awake() override;
    void OnEnable() override;
    void OnChangedTab(Tabs tab);
    void SaveProfile();

    std::vector<Ref<Toggle>> tabMenuList;
    Ref<ToggleObject> infoList;
    Ref<UserInfoDetail> userInfoDetail;
    Ref<UserProfileInfo> userProfileInfo;
    AudioClip bgm;

    uint8_t savedProfileID = 0;
};

TW_ENUM_NAMES(MyinfoUI::Tabs, DETAIL, PROGRESS, PROFILE)

} // namespace tw
