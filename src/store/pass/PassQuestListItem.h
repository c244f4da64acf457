#pragma once

#include "net/Reply.h"
#include "ui/lists/ListItem.h"

namespace tw {

class EncPassQuest;
class FixedText;
class Image;
class Text;

/// One daily or season quest of the pass: its progress, its pearls, and the way to where it is played.
class PassQuestListItem : public ListItem {
public:
    static void Declare(Binder<PassQuestListItem>& bind);

    /// `onCompleted` runs after a claim, and `onBack` when the player should go back to the water.
    void Set(std::shared_ptr<EncPassQuest> quest, Action onCompleted, Action onBack, int index);
    void RefreshItem() override;

private:
    void OnClickCompleteBtn();
    void OnEndReward(bool paid);
    void OnClickShortcut();
    void OnClickGoFishing();

    Ref<Image> titleIcon;
    Ref<Text> titleText;
    Ref<Image> progressImg;
    Ref<FixedText> progressText;
    Ref<FixedText> getPearlText;
    Ref<Node> loopCountGO;
    Ref<FixedText> loopCountText;
    Ref<Node> shortcutBtnGO;
    Ref<Node> getRewardBtnGO;
    Ref<Node> goFishingBtnGO;
    Ref<Node> completeBtnGO;
    Ref<Node> completedGO;

    std::shared_ptr<EncPassQuest> _quest;
    Action _onCompleted;
    Action _onBack;
};

} // namespace tw
