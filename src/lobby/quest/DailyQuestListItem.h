#pragma once

#include "core/kinds/Quests.h"
#include "lobby/quest/QuestListItem.h"

namespace tw {

class EncQuestDaily;
class FixedText;
class Image;
class Text;
struct ServerQuestDailyData;

/// The row of one daily quest: its progress, the way to it, and its reward.
class DailyQuestListItem : public QuestListItem {
public:
    static void Declare(Binder<DailyQuestListItem>& bind);

    /// `onCompleted` runs when the player has seen the claimed reward.
    void Set(const EncQuestDaily& quest, Action onCompleted);
    void RefreshItem() override;

    QuestTypeID CurrentQuestType() const;
    QuestState CurrentQuestState() const;

    /// From the press on Claim until the refusal, or until the reward popup has closed.
    bool RewardOn() const { return rewardOn; }

    /// Asks the holder to close.
    Event<> onBack;

private:
    void OnClickShortcut();
    void OnClickGoFishing();
    void OnCompleteBtn();
    void OnEndReward();

    Ref<Image> titleIcon;
    Ref<Text> titleText;
    Ref<Image> progressImg;
    Ref<FixedText> progressText;
    Ref<Node> completedTextGO;

    const ServerQuestDailyData* _data = nullptr;
    Action _onCompleted;
    bool rewardOn = false;
};

} // namespace tw
