#pragma once

#include "core/kinds/Rewards.h"
#include "ui/lists/ListItem.h"

namespace tw {

class FixedText;
class Image;
class RewardNameTag;

/// One reward in a list: its picture, its amount, a rod's or line's grade, and a tag with its name.
class RewardListItem : public ListItem {
public:
    static void Declare(Binder<RewardListItem>& bind);

    /// `bigIcon` gives the picture the reward popup's sizes instead of the template's.
    virtual void Init(const RewardItemData& item, bool bigIcon = false);
    void Set(SortID kind, uint16_t itemID, int32_t amount, bool bigIcon = false)
    {
        Init({kind, itemID, amount}, bigIcon);
    }
    void DisableRewardNameTag();

    /// What a player calls the thing; empty for a card pack, which the name tag names itself.
    static std::string TitleOf(const RewardItemData& item);

protected:
    Ref<Image> getIcon;
    Ref<FixedText> getAmount;
    Ref<RewardNameTag> rewardNameTag;
    Ref<Image> gradeIcon;
};

/// A reward cell that also shows whether it has been reached.
class RewardPointListItem : public RewardListItem {
public:
    static void Declare(Binder<RewardPointListItem>& bind);

    void SetReward(bool enabled);

private:
    Ref<Node> enableGO;
    Ref<Node> disableGO;
};

} // namespace tw
