/*
 * Builds option slots by joining the id and target in a gear record with the type and value from
 * the option table.
 */
#include "player/gear/EncOption.h"

#include "data/GameManager.h"
#include "player/gear/InvenRecords.h"

namespace tw {

EncOption::EncOption(uint16_t optionId, uint16_t optionTarget)
{
    if (optionId == 0) return;
    id = optionId;
    target = optionTarget;
    // An id without a table row keeps its id and target, with value 0.
    if (const ServerOptionData* row = GameManager::ServerGD().GetOptionData(id)) {
        type = row->Type();
        value = row->OptionVal;
    }
}

OptionSlots OptionsOf(const InvenGear& gear)
{
    return {EncOption(gear.OptionID1, gear.Option1Target), EncOption(gear.OptionID2, gear.Option2Target),
            EncOption(gear.OptionID3, gear.Option3Target)};
}

} // namespace tw
