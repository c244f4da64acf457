#pragma once

#include "core/kinds/Rewards.h"
#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedPopup.h"

namespace tw {

class GachaRewardListItem;

/// A tackle box drops in, bursts open and shows its gear, which the caller has granted already.
class TackleBoxRewardPopup : public StackedPopup {
public:
    static void Declare(Binder<TackleBoxRewardPopup>& bind);

    /// `backEvent` runs after the popup has closed, which an empty package does at once.
    static void Create(const RewardPkgData& pkg, Action backEvent = {});

    /// Refused until the animation has ended.
    void Back() override;

private:
    enum Body { SINGLE, SEVERAL };

    void OnEnable() override;
    void Init(const RewardPkgData& pkg, Action backEvent);
    void ShowReward(GachaRewardListItem& cell, int index);

    // The events of the opening animation.
    void OnPlayLandingBox();
    void OnPlayFlyingLight();
    void StartReward();
    void OnEndReward() { backEnabled = true; }

    std::vector<Ref<Node>> bodyLIst;
    Ref<GachaRewardListItem> rewardItem;
    std::vector<Ref<GachaRewardListItem>> rewardLists;
    /// What holds each list cell's place until it is revealed.
    std::vector<Ref<Node>> slotList;
    AudioClip effectClip;
    AudioClip landingBoxClip;
    AudioClip flyingLightClip;

    std::vector<RewardItemData> _rewardDatas;
    bool backEnabled = false;
};

} // namespace tw
