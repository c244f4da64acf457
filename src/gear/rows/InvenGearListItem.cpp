/*
 * Adds the marks of an owned piece to the basic gear row. Set refreshes all of them except the
 * focus, while UpdateState and UpdateComapreFlag let a screen refresh just what changed, such as
 * after another piece is equipped.
 */
#include "gear/rows/InvenGearListItem.h"

#include "engine/markup/Binder.h"
#include "player/inventory/Inventory.h"
#include "ui/lists/OptionalParts.h"

namespace tw {

TW_BEHAVIOUR(InvenGearListItem, GearListItem)
{
    TW_OPTIONAL(lockedGO, unlockedGO, upGO, downGO, upgradableGO, maxLevelGO, equippedGO, focusedGO, reddotGO);
}

void InvenGearListItem::Set(const EncUpgradableEquipment& gear)
{
    // Comes first because the arrows compare by the sortid and strength that the base stores.
    GearListItem::Set(gear);
    UpdateState(gear);
    UpdateComapreFlag();
    ShowPart(upgradableGO, gear.Upgradable());
    ShowPart(maxLevelGO, !gear.Upgradable());
}

void InvenGearListItem::UpdateState(const EncUpgradableEquipment& gear)
{
    if (const auto* tackle = dynamic_cast<const EncInvenGear*>(&gear)) SetLocked(tackle->Locked());
    SetEquipped(gear.Equipped());
    ShowPart(reddotGO, gear.CheckUpgradable());
}

void InvenGearListItem::UpdateComapreFlag()
{
    const auto inUse = Inventory::Instance().EquippedGear(sortid);
    // At 120 against an equipped 100 the up arrow shows. Equal strengths, or nothing equipped,
    // hide both arrows.
    ShowPart(upGO, inUse && inUse->Strength() < StatsValue());
    ShowPart(downGO, inUse && inUse->Strength() > StatsValue());
}

void InvenGearListItem::SetFocusing(bool focused)
{
    ShowPart(focusedGO, focused);
}

void InvenGearListItem::SetEquipped(bool equipped)
{
    ShowPart(equippedGO, equipped);
}

void InvenGearListItem::SetLocked(bool locked)
{
    ShowPart(lockedGO, locked);
    ShowPart(unlockedGO, !locked);
}

} // namespace tw
