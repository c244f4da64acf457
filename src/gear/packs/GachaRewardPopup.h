#pragma once

#include "core/kinds/Rewards.h"
#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedPopup.h"

namespace tw {

class GachaRewardListItem;
class ToggleObject;

/// Shows what came out of a random box, capsule by capsule. The caller has granted it already.
class GachaRewardPopup : public StackedPopup {
public:
    static void Declare(Binder<GachaRewardPopup>& bind);

    /// `backEvent` runs after the popup has closed, which an empty package does at once.
    static void Create(const RewardPkgData& pkg, Action backEvent = {});
    static void Create(const RewardPkgData& pkg, std::function<void(const std::vector<RewardItemData>&)> backEvent);

    /// Refused until the reveal has ended.
    void Back() override;

private:
    enum View { SINGLE, LIST };

    void OnEnable() override;
    void Start() override;

    void Init(const RewardPkgData& pkg, Action backEvent);
    void ShowReward(GachaRewardListItem& cell, int index);
    void OnSelectedItem(GachaRewardListItem& cell);
    void OnEndReward() { backEnabled = true; }

    Ref<ToggleObject> viewToggle;
    Ref<GachaRewardListItem> rewardItem;
    std::vector<Ref<GachaRewardListItem>> rewardLists;
    /// What holds each list cell's place until it is revealed.
    std::vector<Ref<Node>> slotList;
    AudioClip effectClip;

    SortID _sortID = SortID::NONE;
    std::vector<RewardItemData> _rewardDatas;
    bool backEnabled = false;
};

} // namespace tw
