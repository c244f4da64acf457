/*
 * Fills a grid with one row for each owned piece of one kind at one fishery, and keeps the
 * equipped and focused pieces as inventory indexes. Build recreates the rows and picks up the
 * equipped index; the other methods find rows by index and change them in place.
 */
#include "gear/GearShelf.h"

#include "core/kinds/KindNames.h"
#include "engine/markup/Binder.h"
#include "foundation/SceneObjectUtil.h"
#include "foundation/UITools.h"
#include "gear/rows/InvenGearListItem.h"
#include "player/inventory/Inventory.h"

namespace tw {

TW_BEHAVIOUR(GearShelf, Behaviour)
{
    TW_FIELDS(kind, grid, rowTemplate);
}

bool GearShelf::Build(uint16_t fisheryID, const std::function<void(ListItem&)>& onSelected)
{
    UITools::DestroyChildren(*grid);
    rows.clear();

    bool upgradable = false;
    for (const auto& gear : Inventory::Instance().MyGear(kind)) {
        if (gear->FisheryID() != fisheryID) continue;
        InvenGearListItem& row = UITools::AddObject(*grid, *rowTemplate);
        // Named by the rows made so far, 000 for the first, so the equipped row keeps its
        // inventory-order name after moving to the front.
        row.SetName(SceneObjectUtil::GetDecimalStringThree(std::ssize(rows)));
        row.Set(*gear, onSelected);
        // The focus outlives a rebuild, as it is held by index and not by row.
        row.SetFocusing(row.idx == focused);
        rows.emplace_back(&row);

        gear->isNew = false;
        upgradable = upgradable || gear->CheckUpgradable();
        if (!gear->Equipped()) continue;
        // When no piece here is equipped, the earlier index stays.
        equipped = row.idx;
        row.GetNode().SetAsFirstSibling();
    }
    return upgradable;
}

void GearShelf::SetEquipped(uint64_t idx)
{
    equipped = idx;
    for (const auto& row : rows) {
        row->SetEquipped(row->idx == idx);
        row->UpdateComapreFlag();
    }
}

void GearShelf::SetFocused(uint64_t idx)
{
    focused = idx;
    for (const auto& row : rows) row->SetFocusing(row->idx == idx);
}

void GearShelf::UpdateItem(uint64_t idx)
{
    const auto gear = Inventory::Instance().GetGear(kind, idx);
    for (const auto& row : rows)
        if (gear && row->idx == idx) row->UpdateState(*gear);
}

} // namespace tw
