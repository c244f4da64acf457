#pragma once

#include "core/kinds/SortID.h"

#include <cstdint>
#include <vector>

namespace tw {

/// One line of a reward, as the reward screens show it.
struct RewardItemData {
    SortID sortID = SortID::NONE;
    uint16_t itemID = 0; ///< The gear's id; for a card pack, the fishery whose gear it holds.
    int32_t amount = 0;
    bool checkNew = false; ///< New to the player's collection.

    bool operator==(const RewardItemData&) const = default;
};

/// The lines of a reward in the order they are shown. Equal lines are never merged.
struct RewardPkgData {
    SortID sortID = SortID::NONE; ///< The kind of box that the random-box reveal opens.
    std::vector<RewardItemData> rewardList;

    RewardPkgData() = default;
    explicit RewardPkgData(const RewardItemData& item) : rewardList{item} {}
    RewardPkgData(SortID kind, uint16_t itemID, int32_t amount) { Add(kind, itemID, amount); }

    void Add(SortID kind, uint16_t itemID, int32_t amount, bool checkNew = false)
    {
        rewardList.push_back({kind, itemID, amount, checkNew});
    }

    void Clear() { rewardList.clear(); }
};

} // namespace tw
