#pragma once

#include "engine/scene/Component.h"

namespace tw {

class TextTimer;

/// The lobby's rival banner. It marks a day that the player has not opened yet, and counts down the settlement.
class RivalInfo : public Behaviour {
public:
    static void Declare(Binder<RivalInfo>& bind);

    void Set();

    /// Asks the server for the settlement's times, and redraws.
    void ResyncStatus();

private:
    void Refresh();
    void OnClickRival();

    Ref<Node> titleGO;
    Ref<Node> calculateGO;
    Ref<TextTimer> calculateTimer;
    Ref<Node> reddotGO;
};

} // namespace tw
