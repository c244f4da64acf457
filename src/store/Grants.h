#pragma once

#include "core/kinds/Rewards.h"
#include "player/store/StoreItemData.h"

namespace tw {

/// Takes what a purchase, a pass level or an advert has granted into the inventory, and lists it for a reward popup.
namespace Grants {

/// Whether a slot's pearls are listed among its goods. A purchase's reply does not list them: the pass shows its own.
enum class Pearls { LISTED, UNLISTED };

/// One reward slot: pieces of a bait, a card pack, a currency or a battle item. The reply only marks the first two, so
/// `promised` says what they are. A pack itself arrives through the inventory's queue.
void AddSlot(const StoreItemData& granted, const RewardItemData& promised, RewardPkgData& pkg,
             Pearls pearls = Pearls::LISTED);

/// A slot's rods or, when it has none, its lines.
void AddGear(const StoreItemData& granted, RewardPkgData& pkg);

void AddBoxes(const std::vector<GachaItemData>& boxes, RewardPkgData& pkg);

/// Opens the next card pack, if one waits.
void OpenWaitingCardpack();

} // namespace Grants

} // namespace tw
