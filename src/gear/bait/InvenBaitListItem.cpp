/*
 * Fills a grid cell in layers: BaitListItem draws the shared bait parts, then this class sets the
 * level-zero, equipped and upgrade marks, while focus changes only through SetFocusing.
 */
#include "gear/bait/InvenBaitListItem.h"

#include "engine/markup/Binder.h"
#include "player/gear/EncInvenBait.h"
#include "ui/lists/OptionalParts.h"

namespace tw {

TW_BEHAVIOUR(InvenBaitListItem, BaitListItem)
{
    TW_OPTIONAL(levelZeroGo, equippedGO, focusedGO);
    TW_HANDLERS(OnSelected);
}

void InvenBaitListItem::Set(const EncInvenBaitEx& bait)
{
    BaitListItem::Set(bait);
    ShowPart(levelZeroGo, !bait.IsFisheryBait() && bait.Level() == 0);
    SetEquipped(bait.Equipped());
    ShowPart(reddotGO, bait.CheckUpgradable());
}

void InvenBaitListItem::Set(const EncInvenBaitEx& bait, std::function<void(ListItem&)> onEvent)
{
    // The listener goes in first, then the virtual one-argument Set does all the drawing.
    SetClickListener(std::move(onEvent));
    Set(bait);
}

void InvenBaitListItem::SetEquipped(bool equipped)
{
    ShowPart(equippedGO, equipped);
}

void InvenBaitListItem::SetFocusing(bool focusing)
{
    ShowPart(focusedGO, focusing);
}

} // namespace tw
