/*
 * Builds rewards from raw table columns. Both Slot methods pick a column group by index and pass
 * it to RewardOfColumns, so all slots share one treatment of item ids.
 */
#include "core/tables/RewardRows.h"

#include <algorithm>

namespace tw {

RewardItemData RewardOfColumns(uint16_t sortId, int32_t itemId, int32_t amount)
{
    // An item id of -1 becomes 0, and 65537 becomes 1. The amount is passed on unchanged, even if
    // negative.
    return {static_cast<SortID>(sortId), static_cast<uint16_t>(std::max(itemId, 0)), amount, false};
}

RewardItemData ServerChampRewardData::Slot(int index) const
{
    switch (index) {
    case 0: return RewardOfColumns(A_SortID, A_Value_1, A_Value_2);
    case 1: return RewardOfColumns(B_SortID, B_Value_1, B_Value_2);
    case 2: return RewardOfColumns(C_SortID, C_Value_1, C_Value_2);
    // An index outside 0 to 2 gives a zero reward instead of an exception.
    default: return RewardOfColumns(0, 0, 0);
    }
}

RewardItemData ServerAttendanceReward::Slot(int index) const
{
    switch (index) {
    case 0: return RewardOfColumns(A_SortID, A_Value_1, A_Value_2);
    case 1: return RewardOfColumns(B_SortID, B_Value_1, B_Value_2);
    default: return RewardOfColumns(0, 0, 0);
    }
}

} // namespace tw
