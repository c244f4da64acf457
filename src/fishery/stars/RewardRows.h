#pragma once

#include "core/Json.h"
#include "core/Protocol.h"
#include "core/StableSort.h"
#include "engine/scene/Node.h"

namespace tw {

/// Claims a fishery level's or a star step's reward. When the server grants it, `record` notes that in the model, and
/// the reward popup opens, which calls `onShown` as it closes. `onReply` is called whatever the answer.
void ClaimFisheryReward(Endpoint endpoint, Json keys, Action record, Action onShown, Action onReply);

/// Asks for the bait to be equipped, and calls back only once it is.
void EquipBaitToFish(uint64_t baitIdx, Action onEquipped);

/// Lays the rows out in their list's order, but those with a reward waiting first.
template <class Row, class Predicate>
void MoveClaimableToFront(std::vector<Row*> rows, Predicate isClaimable)
{
    StableSort(rows, std::greater(), isClaimable);
    for (int index = 0; Row * row : rows) row->GetNode().SetSiblingIndex(index++);
}

} // namespace tw
