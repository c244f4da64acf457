/*
 * Keeps the server's list of taken rewards and compares it with the player's baits and the reward
 * tables. SyncFisheryReward asks for the list of the current fishery, and OnSyncFisheryReward
 * replaces the old one whole. CheckRewardable then looks for a reached reward that the list lacks:
 * levels against the fishery's own bait, stars against the best catch of a bait's fish.
 */
#include "player/fishery/FisheryStar.h"

#include "data/GameManager.h"
#include "data/StageManager.h"
#include "net/NetworkManager.h"
#include "player/inventory/Inventory.h"

#include <algorithm>

namespace tw {

void FisheryStar::SyncFisheryReward(Action onSync)
{
    // One handler is held, so a second call before the reply replaces the first.
    onRewardSync = std::move(onSync);
    NetworkManager::Instance()->SendWithDictionary(Packet::FISHERY_REWARD_SYNC,
                                                   {{"FisheryID", StageManager::Instance().CurrentFisheryID()}},
                                                   [this](const Reply& reply) { OnSyncFisheryReward(reply); });
}

void FisheryStar::OnSyncFisheryReward(const Reply& reply)
{
    // A failure returns before the assignment, so the earlier list and `synced` keep their values.
    if (!reply.Ok()) return NetworkManager::Instance()->NetworkError();
    taken = reply.json.As<FisheryRewardForSerialize>();
    synced = true;

    // It stays for a later reply; the copy lets it begin the next sync.
    if (const Action onSync = onRewardSync) onSync();
}

bool FisheryStar::IsLevelRewardTaken(int32_t level) const
{
    return std::ranges::count(taken.levels, level, &FisheryLevelRewardData::FisheryLv) > 0;
}

bool FisheryStar::IsStarRewardTaken(uint16_t fishId, int32_t stars) const
{
    return std::ranges::any_of(taken.stars,
                               [=](const auto& reward) { return reward.FishID == fishId && reward.StarCnt == stars; });
}

bool FisheryStar::CheckRewardable() const
{
    const uint16_t fisheryId = StageManager::Instance().CurrentFisheryID();
    // Before a sync the list lacks earlier claims, so taken rewards would look open.
    return synced && (HasLevelReward(fisheryId) || HasStarReward(fisheryId));
}

bool FisheryStar::HasLevelReward(uint16_t fisheryId) const
{
    const auto bait = Inventory::Instance().GetFisheryBaitOnFishery(fisheryId);
    if (!bait) return false;
    // With the bait at level 3 and levels 1 and 2 taken, a row for level 3 gives true; one for
    // level 4 does not.
    return std::ranges::any_of(GameManager::ServerGD().GetFisheryLevelRewardData(fisheryId), [&](const auto* row) {
        return row->FisheryLv <= bait->Level() && !IsLevelRewardTaken(row->FisheryLv);
    });
}

bool FisheryStar::HasStarReward(uint16_t fisheryId) const
{
    for (const auto& bait : Inventory::Instance().GetBaitOnFishery(fisheryId)) {
        for (const auto* row : GameManager::ServerGD().GetFishStarRewardData(bait->FishID()))
            if (row->StarCnt <= bait->BestStar() && !IsStarRewardTaken(row->FishID, row->StarCnt)) return true;
    }
    return false;
}

} // namespace tw
