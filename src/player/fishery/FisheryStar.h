#pragma once

#include "foundation/Singleton.h"
#include "net/Reply.h"

#include <vector>

namespace tw {

/// A fishery level whose reward was taken.
struct FisheryLevelRewardData {
    uint16_t FisheryID = 0;
    int32_t FisheryLv = 0;

    TW_JSON_FIELDS(FisheryID, FisheryLv)
};

/// A star count of a fish whose reward was taken.
struct FishStarRewardData {
    uint16_t FishID = 0;
    int32_t StarCnt = 0;

    TW_JSON_FIELDS(FishID, StarCnt)
};

/// The one-time rewards that the player has taken at the current fishery.
class FisheryStar : public Singleton<FisheryStar> {
public:
    /// Calls back only on success; a refusal shows the network error box.
    void SyncFisheryReward(Action onSync);

    const std::vector<FisheryLevelRewardData>& MyFisheryLevelReward() const { return taken.levels; }
    const std::vector<FishStarRewardData>& MyFishStarReward() const { return taken.stars; }

    bool IsLevelRewardTaken(int32_t level) const;
    bool IsStarRewardTaken(uint16_t fishId, int32_t stars) const;

    /// After a granted claim.
    void AddFisheryLevelReward(uint16_t fisheryId, int32_t level) { taken.levels.push_back({fisheryId, level}); }
    void AddFishStarReward(uint16_t fishId, int32_t stars) { taken.stars.push_back({fishId, stars}); }

    /// Whether a reward of the current fishery is earned and not yet taken. False before the first sync.
    bool CheckRewardable() const;

private:
    struct FisheryRewardForSerialize {
        std::vector<FisheryLevelRewardData> levels;
        std::vector<FishStarRewardData> stars;

        TW_JSON_FIELDS((levels, "GetFisheryLvupRewardData"), (stars, "GetFishStarRewardData"))
    };

    void OnSyncFisheryReward(const Reply& reply);
    bool HasLevelReward(uint16_t fisheryId) const;
    bool HasStarReward(uint16_t fisheryId) const;

    FisheryRewardForSerialize taken;
    bool synced = false;
    Action onRewardSync;
};

} // namespace tw
