#pragma once

#include "ui/stack/AnimatedPopup.h"

namespace tw {

class Text;

/// Sells every unlocked fish of a tank at once.
class AquariumSellPopup : public AnimatedPopup {
public:
    static void Declare(Binder<AquariumSellPopup>& bind);

    void Init(uint16_t fisheryId);

private:
    void OnClickSell();

    Ref<Text> fishCountText;
    Ref<Text> fishPriceText;
    uint16_t fisheryID = 0;
    bool bProcessingSell = false;
};

} // namespace tw
