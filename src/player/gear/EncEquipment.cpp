/*
 * Handles the level steps and option totals shared by upgradable gear.
 */
#include "player/gear/EncEquipment.h"

#include <limits>

namespace tw {

uint8_t EncUpgradableEquipment::UpgradeLevel() const
{
    return level == std::numeric_limits<uint8_t>::max() ? level : static_cast<uint8_t>(level + 1);
}

bool EncUpgradableEquipment::UpdateLevel(uint8_t upLevel)
{
    // The sum is an int, so at level 255 it is 256 and no `upLevel` can match.
    if (upLevel != level + 1) return false;
    level = upLevel;
    return true;
}

int EncUpgradableEquipment::GetOptionValue(GearOption option) const
{
    int total = 0;
    for (const EncOption& slot : options) total += slot.ValueOf(option);
    return total;
}

} // namespace tw
