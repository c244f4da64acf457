#pragma once

#include "engine/scene/Node.h"

namespace tw {

class MainQuestListItem;

/// The current main quest as a panel of another screen.
class MainQuest : public Behaviour {
public:
    static void Declare(Binder<MainQuest>& bind);

    void RefreshQuest();

private:
    void Awake() override { RefreshQuest(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnClickNextBtn();

    Ref<MainQuestListItem> questInfo;
    Ref<Node> contentTrans;
};

} // namespace tw
