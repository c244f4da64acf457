#pragma once

#include "core/kinds/Rewards.h"
#include "server/account/Account.h"

#include <span>

namespace tw::server {

/// What the game is told of paid reward slots.
struct Payout {
    /// One entry for each filled slot, in their order. A box's entry is blank.
    Json items = Json::Array();
    /// One entry for each box that was opened.
    Json boxes = Json::Array();
};

/// Pays the slots of a product or of a pass level.
Payout PaySlots(Account& account, std::span<const RewardItemData> slots);

} // namespace tw::server
