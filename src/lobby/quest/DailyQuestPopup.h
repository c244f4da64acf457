#pragma once

#include "net/Reply.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

class DailyQuestListItem;
class TextTimer;

/// Lists the day's quests, and brings in the next day's when the day ends under it.
class DailyQuestPopup : public AnimatedPopup {
public:
    static void Declare(Binder<DailyQuestPopup>& bind);

    static void Create();

    /// Refuses during a claim and during the change of day.
    void Close() override;

    /// A shortcut may have led to progress, so the rows are redrawn.
    void OnTop() override;

private:
    void Init();
    void InitQuest();
    void InitTween();
    Routine FadeInRows();
    void StartRemainTimer();
    void OnCompleteQuest();
    void OnExpireDay();
    void OnSyncQuest(const Reply& reply);

    Ref<TextTimer> remainTimer;
    Ref<Node> contentTrans;
    Ref<DailyQuestListItem> rowTemplate;

    /// In the table's order, whatever their order on the screen.
    std::vector<Ref<DailyQuestListItem>> questList;
    bool bSyncQuest = false;
};

} // namespace tw
