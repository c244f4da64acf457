#pragma once

#include "lobby/quest/QuestListItem.h"
#include "net/Reply.h"

namespace tw {

class MainQuestInfo;
class Text;
struct ServerQuestMainData;

/// The row of a main quest: it shows the goal, leads the player there and claims the reward.
class MainQuestListItem : public QuestListItem {
public:
    static void Declare(Binder<MainQuestListItem>& bind);

    /// Leaves the row as it is when the fishery has no quest.
    void SetCurrentQuest();

    /// A quest for a level that has been reached already is completed here.
    void Set(const ServerQuestMainData& data);

    /// Goes through even if the row is gone by the time of the reply. `onRefused` runs when no reward popup follows.
    void Claim(Action onRefused);

    /// Asks the holder to close, and then to run the action if there is one.
    Signal<Action> onBack;

private:
    static void OnReward(const Reply& reply, const ServerQuestMainData& quest);

    void SetStageTitle(int stage);
    bool InQuickPanel() const;
    void OnResyncQuest();

    void OnClickShortCut();
    void OnClickGoFishing();
    void OnGetRewardBtn() { Claim({}); }
    void OnClickHintBtn();

    Ref<Text> fisheryText;
    Ref<Text> stageText;
    Ref<MainQuestInfo> mainQuestInfo;
    Ref<Node> completedQuestGO;

    const ServerQuestMainData* _data = nullptr;
    bool bRewardOn = false;
};

} // namespace tw
