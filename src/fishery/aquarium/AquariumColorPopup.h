#pragma once

#include "ui/stack/AnimatedPopup.h"

namespace tw {

class AquariumTank;
class ToggleObject;

/// Tries the eight palettes on the tank. Closing it without confirming brings the saved one back.
class AquariumColorPopup : public AnimatedPopup {
public:
    static void Declare(Binder<AquariumColorPopup>& bind);

    void Init(uint16_t fisheryId, AquariumTank& shownTank);
    void Close() override;

private:
    void SetCursor(int index);
    void SelectedColor(int index);
    void OnClickConfirm();

    /// The marks of the choices; the one that shows is the saved palette.
    Ref<ToggleObject> checkToggle;
    Ref<Node> cursorTrans;

    Ref<AquariumTank> tank;
    int cursor = 0;
    uint16_t fisheryID = 0;
};

} // namespace tw
