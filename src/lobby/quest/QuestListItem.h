#pragma once

#include "core/kinds/Rewards.h"
#include "ui/lists/ListItem.h"

namespace tw {

class RewardListItem;
struct ServerQuestData;

/// What the rows of main and daily quests share: the reward, and the one button that fits the quest's state. A template
/// may leave out any of them.
class QuestListItem : public ListItem {
public:
    static void Declare(Binder<QuestListItem>& bind);

protected:
    enum class Step { SHORTCUT, GO_FISHING, CLAIM, CLAIMED };

    /// The server had paid the quest before. The player is shown the reward all the same.
    static constexpr int RET_ALREADY_PAID = 2;

    /// False for a shortcut that only leads back to the water.
    static bool LeadsToScreen(const ServerQuestData& quest);
    static void FollowShortcut(const ServerQuestData& quest);

    void ShowStep(Step step);
    void ShowRewardCell(const RewardItemData& reward, bool bigIcon);

private:
    Ref<RewardListItem> rewardItem;
    Ref<Node> shortcutBtnGO;
    Ref<Node> goFishingBtnGO;
    Ref<Node> getRewardBtnGO;
    Ref<Node> completeBtnGO;
};

} // namespace tw
