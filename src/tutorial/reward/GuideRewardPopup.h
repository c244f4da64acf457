#pragma once

#include "core/kinds/Rewards.h"
#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedPopup.h"

namespace tw {

class GuideRewardListItem;
class ToggleObject;

/// Shows one gift of the tutorial. Gear is equipped at once, and a card pack is opened by the button.
class GuideRewardPopup : public StackedPopup {
public:
    static void Declare(Binder<GuideRewardPopup>& bind);

    /// `inven_idx` is the gear to equip, or 0.
    static void Create(const RewardItemData& item, uint64_t inven_idx, Action backEvent);

    /// Refused until it has opened and the gift is settled.
    void Back() override;

private:
    enum class ButtonLook { PLAIN, EQUIPPED };

    void OnEnable() override;

    void Init(const RewardItemData& item, uint64_t inven_idx, Action backEvent);
    void Equip(uint64_t inven_idx);
    void ShowButton(ButtonLook look);

    void OnClickRewarded();
    void OnBackEnable() { backEnabled = true; }

    Ref<ToggleObject> btnToggle;
    /// A gift, or something that was fished out of the sea.
    Ref<ToggleObject> titleToggle;
    Ref<GuideRewardListItem> rewardItem;
    AudioClip effectClip;

    SortID kind = SortID::NONE;
    bool backEnabled = false;
};

} // namespace tw
