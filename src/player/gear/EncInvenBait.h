#pragma once

#include "net/Reply.h"
#include "player/gear/EncEquipment.h"
#include "player/gear/InvenRecords.h"

namespace tw {

struct ServerBaitData;

/// The bait of one fish, levelled with pieces of itself. It also carries the player's record and mission for that fish.
class EncInvenBait : public EncUpgradableEquipment {
public:
    explicit EncInvenBait(const InvenBait& bait);

    SortID SID() const override { return SortID::BAIT; }
    std::string Name() const override;
    bool Equipped() const override;
    bool Upgradable() const override;
    bool CheckUpgradable() const override { return Upgradable() && amount >= baitUpAmount; }

    /// Its table row, or null.
    const ServerBaitData* GameData() const;

    /// 0 for a fishery's own bait.
    uint16_t FishID() const { return fishID; }
    bool IsFisheryBait() const { return fishID == 0; }

    /// COMMON for a fishery's own bait.
    FishSortType GetFishType() const;

    /// Lists show larger values first.
    uint16_t FishSorting() const;

    /// The pieces held, and the pieces that the next level uses up (0 at the top).
    int32_t Amount() const { return amount; }
    int32_t BaitUpAmount() const { return baitUpAmount; }

    /// The weights that it brings in percent of the base weight, and the chance in percent that its own fish bites.
    int32_t MinWeight() const { return minWeight; }
    int32_t MaxWeight() const { return maxWeight; }
    int32_t RateBite() const { return rateBite; }

    int32_t CatchCnt() const { return catchCnt; }
    float BestWeight() const { return bestWeight; }
    int32_t BestPoint() const { return bestPoint; }
    uint8_t BestStar() const { return bestStar; }
    uint8_t MissionStep() const { return s_qStep; }
    FishMissionState MissionState() const { return s_qReward; }

    /// Takes won pieces and the index that came with them. `total` is the server's new amount, or 0 to add `gained`.
    /// The first piece of a locked bait is used up in unlocking it.
    void UpdateBaitAmount(uint64_t newIdx, int32_t gained, int32_t total);

    /// Raises it level by level, each for its pieces. True when it then has at least that level.
    bool Upgrade(uint8_t targetLevel);

    /// Returns the new count.
    int32_t AddCatchCnt(int32_t count) { return catchCnt += count; }

    /// Each keeps a value that beats the best so far, and says whether it did.
    bool UpdateWeight(float weight);
    bool UpdatePoint(int32_t point);
    bool UpdateStar(uint8_t star);

    /// Refuses a step before the current one.
    bool UpdateMission(uint8_t step, FishMissionState state);
    void SetMissionRewardable() { s_qReward = FishMissionState::DONE; }

    InvenBait Decrypted() const;

private:
    void UpdateBaitData();

    uint16_t fishID = 0;
    int32_t amount;
    int32_t catchCnt;
    float bestWeight;
    int32_t bestPoint;
    uint8_t bestStar;
    uint8_t s_qStep;
    FishMissionState s_qReward;
    int32_t minWeight = 0;
    int32_t maxWeight = 0;
    int32_t rateBite = 0;
    int32_t baitUpAmount = 0;
};

/// A bait of the inventory: a fish's, or a fishery's own, whose level follows the stars collected there.
class EncInvenBaitEx final : public EncInvenBait {
public:
    explicit EncInvenBaitEx(const InvenBait& bait);

    bool Upgradable() const override;

    /// What a fishery's own bait adds, in percent, to everything fished there; 0 for a fish's bait.
    int32_t FisheryWgtAdd() const { return fisheryWgtAdd; }
    int32_t FisheryBiteRateAdd() const { return fisheryBiteRateAdd; }

    /// Raises a fishery's own bait to the level of the fishery's stars, and says whether it rose. The bonuses follow;
    /// the weight range does not.
    bool CheckLevel();

    /// Ask for one level, or for as many as the pieces and the gold pay for. The caller applies the reply with
    /// Inventory::UpgradeBait. Nothing is sent for a fishery's own bait.
    void SendUpgrade(ReplyHandler onRecv) const { SendUpgradeRequest(false, std::move(onRecv)); }
    void SendMultiUpgrade(ReplyHandler onRecv) const { SendUpgradeRequest(true, std::move(onRecv)); }

private:
    void UpdateFisheryBaitData();
    void SendUpgradeRequest(bool levelMax, ReplyHandler onRecv) const;

    int32_t fisheryWgtAdd = 0;
    int32_t fisheryBiteRateAdd = 0;
};

} // namespace tw
