#pragma once

#include "core/kinds/Rewards.h"
#include "player/gear/EncInvenBait.h"
#include "ui/lists/ListItem.h"

namespace tw {

class Image;
class RewardListItem;
class Text;
class ToggleObject;
struct Reply;

/// One species' mission: the points that its step asks for, the reward, and the way to go on.
class FishMissionListItem : public ListItem {
public:
    static void Declare(Binder<FishMissionListItem>& bind);

    void Set(std::shared_ptr<EncInvenBait> bait);

    bool HasReward() const { return missionState == FishMissionState::DONE; }

private:
    void ShowStep();
    void ShowButtons();
    void OnClickGoFishing();
    void OnClickReward();
    void OnEndReward();

    Ref<ToggleObject> fishTypeTag;
    Ref<Image> fishIcon;
    Ref<Text> fishNameText;
    Ref<Text> targetStepText;
    Ref<Text> targetPoint;
    Ref<RewardListItem> rewardItem;
    Ref<Node> disabledGO;
    Ref<Node> goBtnGO;
    Ref<Node> goFishingBtnGO;
    Ref<Node> getBtnGO;
    Ref<Node> overGO;

    /// The player is off to fish for it.
    Event<> onBack;

    std::shared_ptr<EncInvenBait> _bait;
    FishMissionState missionState = FishMissionState::ING;

    /// Of the step that shows, which stays until its reward popup has closed.
    RewardItemData reward;
    bool ProcessingReward = false;
};

} // namespace tw
