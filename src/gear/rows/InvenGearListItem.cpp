#include "gear/rows/InvenGearListItem.h"

#include "engine/markup/Binder.h"
#include "player/inventory/Inventory.h"

namespace tw {

namespace {

void ShowMark(const Ref<Node>& mark, bool shown)
{
    if (mark) mark->SetActive(shown);
}

} // namespace

TW_BEHAVIOUR(InvenGearListItem, GearListItem)
{
    TW_OPTIONAL(lockedGO, unlockedGO, upGO, downGO, upgradableGO, maxLevelGO, equippedGO, focusedGO, reddotGO);
}

void InvenGearListItem::Set(const EncUpgradableEquipment& gear)
{
    GearListItem::Set(gear);
    UpdateState(gear);
    UpdateComapreFlag();
    ShowMark(upgradableGO, gear.Upgradable());
    ShowMark(maxLevelGO, !gear.Upgradable());
}

void InvenGearListItem::UpdateState(const EncUpgradableEquipment& gear)
{
    if (const auto* tackle = dynamic_cast<const EncInvenGear*>(&gear)) SetLocked(tackle->Locked());
    SetEquipped(gear.Equipped());
    ShowMark(reddotGO, gear.CheckUpgradable());
}

void InvenGearListItem::UpdateComapreFlag()
{
    const auto inUse = Inventory::Instance().EquippedGear(sortid);
    ShowMark(upGO, inUse && inUse->Strength() < StatsValue());
    ShowMark(downGO, inUse && inUse->Strength() > StatsValue());
}

void InvenGearListItem::SetFocusing(bool focused)
{
    ShowMark(focusedGO, focused);
}

void InvenGearListItem::SetEquipped(bool equipped)
{
    ShowMark(equippedGO, equipped);
}

void InvenGearListItem::SetLocked(bool locked)
{
    ShowMark(lockedGO, locked);
    ShowMark(unlockedGO, !locked);
}

} // namespace tw
