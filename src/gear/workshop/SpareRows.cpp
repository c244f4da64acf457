/*
 * Joins the spent indexes for a request, so that 3, 8 and 12 become "3,8,12", and deletes those
 * pieces from the inventory one by one.
 */
#include "gear/workshop/SpareRows.h"

#include "player/inventory/Inventory.h"

#include <fmt/ranges.h>

namespace tw {

std::string SpentGear::Text() const
{
    return fmt::format("{}", fmt::join(indexes, ","));
}

void SpentGear::DeleteFromInventory() const
{
    for (const uint64_t idx : indexes) Inventory::Instance().Delete(kind, idx);
}

} // namespace tw
