#pragma once

#include "engine/scene/Node.h"

namespace tw {

class Text;

/// A menu of the lobby that opens at a player level, and the cover that lies over it until then.
class LockedUI : public Behaviour {
public:
    static void Declare(Binder<LockedUI>& bind);

    void Refresh();

    int level = 0;

private:
    Ref<Node> blockingGo;
    Ref<Text> levelText;
};

} // namespace tw
