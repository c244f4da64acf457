#pragma once

#include "gear/bait/BaitListItem.h"

namespace tw {

/// A bait on sale, with the pieces that the player has of it.
class StoreBaitInfo : public BaitListItem {
public:
    static void Declare(Binder<StoreBaitInfo>& bind);

    /// An unknown id changes nothing.
    void SetBait(uint16_t baitID);

private:
    Ref<Text> fisheryText;
    Ref<Node> piecesGO;
    Ref<Node> unownedGO;
};

} // namespace tw
