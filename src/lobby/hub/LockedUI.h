#pragma once

#include "engine/scene/Node.h"

namespace tw {

class Text;
class Widget;

/// A menu of the lobby that opens at a player level, and the cover that stands in its place until then.
class LockedUI : public Behaviour {
public:
    static void Declare(Binder<LockedUI>& bind);

    void Refresh();

    int level = 0;

private:
    /// The cover follows the level as it changes, also while the lobby stays on top, as it does between casts.
    void Awake() override;
    void OnClickCover();

    Ref<Widget> menu;
    Ref<Node> blockingGo;
    Ref<Text> levelText;
};

} // namespace tw
