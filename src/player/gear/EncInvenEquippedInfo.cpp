/*
 * Answers questions about one fishery's equipment by asking Inventory at each call, since the
 * record holds just indexes. GetOptionValue starts from the gear equipped now, while GetGearGrade
 * follows the recorded indexes.
 */
#include "player/gear/EncInvenEquippedInfo.h"

#include "player/inventory/Inventory.h"

namespace tw {

int EncInvenEquippedInfo::GetOptionValue(GearOption option) const
{
    const Inventory& inventory = Inventory::Instance();
    int total = 0;
    for (const SortID kind : {SortID::ROD, SortID::LINE})
        if (const auto gear = inventory.EquippedGear(kind)) total += gear->GetOptionValue(option);

    // With 5 from the rod, 3 from the line and 10 from the bait, BITE totals 18.
    if (const auto bait = inventory.GetFisheryBaitOnFishery(fisheryID)) {
        if (option == GearOption::BITE) total += bait->FisheryBiteRateAdd();
        if (option == GearOption::WEIGHT) total += bait->FisheryWgtAdd();
    }
    return total;
}

uint8_t EncInvenEquippedInfo::GetGearGrade(SortID kind) const
{
    const Inventory& inventory = Inventory::Instance();
    if (kind == SortID::BAIT) {
        const auto bait = inventory.GetBait(baitIDX);
        return bait ? static_cast<uint8_t>(bait->GetFishType()) : 0;
    }
    const auto gear = inventory.GetGear(kind, kind == SortID::ROD ? rodIDX : lineIDX);
    return gear ? gear->Grade() : 0;
}

} // namespace tw
