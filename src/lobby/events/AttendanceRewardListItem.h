#pragma once

#include "ui/lists/RewardListItem.h"

namespace tw {

class CardpackInfo;

/// One reward of an attendance day. A card pack shows its face, and a tap asks the popup for the reward's name.
class AttendanceRewardListItem : public RewardListItem {
public:
    static void Declare(Binder<AttendanceRewardListItem>& bind);

    /// NONE hides the slot.
    void Init(const RewardItemData& item, bool bigIcon) override;

    const std::string& RewardTitle() const { return rewardTitle; }
    Vec3 TagPosition() const { return TagBtnTrans->Position(); }

    Signal<AttendanceRewardListItem&> onSelected;

private:
    void OnSelected() { onSelected(*this); }

    Ref<CardpackInfo> cardpackInfo;
    Ref<Node> TagBtnTrans;
    std::string rewardTitle;
};

} // namespace tw
