#pragma once

#include "ui/stack/AnimatedPopup.h"

namespace tw {

class MainQuestListItem;

/// Shows the current main quest. However it is closed, a quest that is done is claimed on the way out.
class MainQuestPopup : public AnimatedPopup {
public:
    static void Declare(Binder<MainQuestPopup>& bind);

    static void Create();

    void Close() override;

    /// `onEnd` runs after the popup has left the stack.
    void Close(Action onEnd);

private:
    void Awake() override;
    void OnEnable() override;
    void RefreshQuest();
    void OnClickRewardBtn() { Close(); }

    Ref<Node> effectGO;
    Ref<MainQuestListItem> questInfo;
};

} // namespace tw
