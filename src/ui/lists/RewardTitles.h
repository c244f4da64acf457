#pragma once

#include "core/kinds/Rewards.h"

#include <string>

namespace tw {

/// 0 for anything but a known rod, line or bait.
uint16_t FisheryOfGear(const RewardItemData& item);

/// A reward's name as its tag gives it: gear with its fishery, and a battle item with its kind. For a card pack, which
/// the tag names itself, only its fishery.
std::string TagTitleOf(const RewardItemData& item);

} // namespace tw
