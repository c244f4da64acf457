#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// What a touch on the lit control of a guide page does: the control's own action, and the end of the step. Each is
/// named after the first step that uses it, and leaves out an action whose screen is not open.
class GuideHandlers : public Behaviour {
public:
    static void Declare(Binder<GuideHandlers>& bind);

private:
    // Cast, hook and sell.
    void OnClick_Step101();
    void OnPress_Step106(bool isOn);
    void OnClick_Step111();

    // Open the bait's upgrade, upgrade, and close.
    void OnClick_Step203();
    void OnClick_Step205();
    void OnClick_Step207();

    // Open the box-stacking game, play, and close.
    void OnClick_Step405();
    void OnClick_Step408();
    void OnClick_Step411();

    // Open the store, change the tab, buy, and leave.
    void OnClick_Step502();
    void OnClick_Step504();
    void OnClick_Step506();
    void OnClick_Step509();

    // Open the gear, change the tab, select, equip, and leave.
    void OnClick_Step602();
    void OnClick_Step604();
    void OnClick_Step606();
    void OnClick_Step607();
    void OnClick_Step609();

    /// Switches the weight item on.
    void OnClick_Step1004();
};

} // namespace tw
