#pragma once

#include "player/inventory/Inventory.h"

namespace tw {

/// What the current main quest asks of the player's tackle.
struct Goal {
    /// Reads the quest and the inventory as they are now.
    static Goal Current();

    /// The bait to fish with.
    std::shared_ptr<EncInvenBaitEx> bait;

    /// The rarity whose pieces are lacking, when no bait that the player owns can finish the quest.
    std::optional<FishSortType> lackingBait;

    /// The rod or line to upgrade, when the quest asks for that.
    std::shared_ptr<EncInvenGear> gear;

    /// Whether the fish must be heavy, and not just of the right kind.
    bool needsWeight = false;
};

} // namespace tw
