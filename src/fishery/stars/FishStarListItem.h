#pragma once

#include "ui/lists/ListItem.h"

namespace tw {

class EncInvenBaitEx;
class FishStar;
class Image;
class RewardPointListItem;
class Text;
class ToggleObject;
class TweenAnimation;

/// One species on the star screen: its best stars, and a box with the rewards for 2, 6 and 10 of them.
class FishStarListItem : public ListItem {
public:
    static void Declare(Binder<FishStarListItem>& bind);

    /// `onEvent` replaces the listener of an earlier call.
    void Set(const EncInvenBaitEx& bait, std::function<void(ListItem&)> onEvent);

    /// With the stars of the last step whose reward was taken, or 0.
    void InitReward(int starCount);

    void SetFocusing(bool focused) { focusedGO->SetActive(focused); }
    uint16_t FishID() const { return fishID; }
    bool Rewardable() const { return rewardable; }

private:
    void OnSelected() { OnClick(); }
    void OnClickRewardBox();
    void SendReward(int starCount);

    Ref<ToggleObject> fishTypeTag;
    Ref<Image> fishIcon;
    Ref<Text> nameText;
    Ref<FishStar> fishStar;
    Ref<Node> detailRewardBox;
    std::vector<Ref<RewardPointListItem>> rewardList;
    Ref<Image> fillGage;
    Ref<Node> completeGO;
    Ref<Node> reddotGO;
    Ref<TweenAnimation> rewardBoxTween;
    Ref<Node> focusedGO;

    uint16_t fishID = 0;
    int bestStar = 0;
    size_t stepsTaken = 0;
    bool rewardable = false;
    bool _bProcessingReward = false;
};

} // namespace tw
