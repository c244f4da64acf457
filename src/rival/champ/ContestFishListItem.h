#pragma once

#include "ui/lists/FishListItem.h"

namespace tw {

/// A target fish of the championship, with the player's points on it and the way to go and fish for it.
class ContestFishListItem : public FishListItem {
public:
    static void Declare(Binder<ContestFishListItem>& bind);

    void Set(uint16_t fishID, int32_t fishPoint);

    /// Raised once the right bait is on the hook at the current fishery.
    Signal<> onBack;

private:
    void OnClickGoFishing();

    Ref<Text> mapTitleText;
    Ref<Text> fishPointText;
    Ref<Node> baitDisabledGO;
    Ref<Node> btnDisabledGO;
    Ref<Node> equipGuideGO;
};

} // namespace tw
