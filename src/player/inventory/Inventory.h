#pragma once

#include "engine/scene/Signal.h"
#include "foundation/Singleton.h"
#include "net/Reply.h"
#include "player/SharedList.h"
#include "player/gear/EncInvenBait.h"
#include "player/gear/EncInvenEquippedInfo.h"
#include "player/gear/EncInvenGear.h"

#include <deque>
#include <optional>

namespace tw {

struct ServerQuestMainData;

/// The device's copy of the player's gear, of what is equipped at each fishery, and of the unopened card packs. It is
/// read whole at every fishery entry; in between, screens change it only after the server has confirmed the action.
/// A lookup that finds nothing gives null.
class Inventory : public Singleton<Inventory> {
public:
    // Lists and lookups

    const SharedList<EncInvenRod>& MyRods() const { return rods; }
    const SharedList<EncInvenLine>& MyLines() const { return lines; }
    const SharedList<EncInvenBaitEx>& MyBaits() const { return baits; } ///< Locked ones too.
    const SharedList<EncInvenEquippedInfo>& EquippedInfo() const { return equippedInfo; }

    std::shared_ptr<EncInvenRod> GetRod(uint64_t idx) const;
    std::shared_ptr<EncInvenLine> GetLine(uint64_t idx) const;
    std::shared_ptr<EncInvenBaitEx> GetBait(uint64_t idx) const;
    std::shared_ptr<EncInvenBaitEx> GetBaitByID(uint16_t baitId) const;
    std::shared_ptr<EncInvenBaitEx> GetBaitByFishID(uint16_t fishId) const;
    SharedList<EncInvenBaitEx> GetBaitOnFishery(uint16_t fisheryId) const;
    std::shared_ptr<EncInvenBaitEx> GetFisheryBaitOnFishery(uint16_t fisheryId) const;
    std::shared_ptr<EncInvenEquippedInfo> GetEquippedInfo(uint16_t fisheryId) const;

    /// The same for code that treats rods and lines alike. Any other kind has none.
    SharedList<EncInvenGear> MyGear(SortID kind) const;
    std::shared_ptr<EncInvenGear> GetGear(SortID kind, uint64_t idx) const;
    std::shared_ptr<EncInvenGear> EquippedGear(SortID kind) const;

    /// The fishery of a rod, line or bait; 0 when the piece or its table row is missing.
    uint16_t GetFisheryIDOf(SortID kind, uint64_t idx) const;

    /// Whether a rod, line or bait of that fishery has its new mark.
    bool CheckNew(SortID kind, uint16_t fisheryId) const;

    /// The account that the lists were read for.
    std::string GetUserID() const;

    // Sync and equipment

    /// The pieces in use at the current fishery; null before the first sync.
    const std::shared_ptr<EncInvenRod>& EquippedRod() const { return equippedRod; }
    const std::shared_ptr<EncInvenLine>& EquippedLine() const { return equippedLine; }
    const std::shared_ptr<EncInvenBaitEx>& EquippedBait() const { return equippedBait; }

    /// Reads everything anew and equips the current fishery's pieces. Calls back only when all that has worked;
    /// otherwise a message box has taken over.
    void EquipAllOnFishery(Action onEnd) { SyncInvenEquip(std::move(onEnd)); }
    void SyncInvenEquip(Action onSync);

    /// Asks for one kind, and takes the reply's baits. Calls back only on success.
    void SyncInvenEquip(SortID kind, Action onSync);

    /// Each puts the piece into the record of its own fishery, and in use if that is the current one. False when that
    /// fishery has no record.
    bool EquipRod(uint64_t idx);
    bool EquipLine(uint64_t idx);
    bool EquipBait(uint64_t idx);
    bool Equip(SortID kind, uint64_t idx);

    /// Changes nothing here: the caller equips the piece when EquipAccepted says so. Code 2 then wipes the device.
    void SendEquipGear(SortID kind, uint64_t idx, ReplyHandler onEquip);
    static bool EquipAccepted(const Reply& reply);

    /// Sets a fishery's record, or adds it.
    void SetOnEqiupInfo(const InvenEquippedInfo& info);

    /// One tick's damage by the equipped rod and line; zero or less when the fish is stronger.
    float GearDamage(FishSortType fishType, float fishStrength) const;

    // Confirmed rewards and changes

    /// Adds a rod or line at level 1, unlocked, unless its index is held already.
    void AddGear(SortID kind, uint64_t idx, uint16_t id, const InvenGear& options, bool isNew);
    void MakeRod(const InvenRod& rod) { AddGear(SortID::ROD, rod.rodIDX, rod.RodID, rod, true); }
    void MakeLine(const InvenLine& line) { AddGear(SortID::LINE, line.lineIDX, line.LineID, line, true); }

    /// Gives pieces to the bait with that index, or else that id. `total` is the server's new amount, or 0.
    void AddBait(uint64_t idx, uint16_t id, int32_t gained, int32_t total);
    void MakeBait(const InvenBaitEx& bait) { AddBait(bait.baitIDX, bait.BaitID, bait.getCount, bait.amount); }

    void Delete(SortID kind, uint64_t idx);

    /// Each acts on the inventory's own record of the item, which may be newer than the one passed, and says whether it
    /// worked.
    bool ChangeGear(const EncUpgradableEquipment& item, const OptionSlots& options);
    bool UpgradeGear(const EncUpgradableEquipment& item);
    bool UpgradeBait(const EncUpgradableEquipment& item, uint8_t upgradeLevel);

    /// Raised when a bait has risen, so that what shows it outside the upgrade can follow at once.
    Signal<> OnBaitUpgraded;

    // Locks, which only the device knows

    /// Flips the lock of a rod or line and returns its new state.
    bool ChangeLockState(SortID kind, uint64_t idx);

    /// Locks the stored rods or lines. It never unlocks one.
    void LoadLockStatus(SortID kind);
    void SaveLockStatus(SortID kind) const;

    // Catch records

    /// Counts a catch, keeps its bests and lets the fishery's level follow. True when a best improved.
    bool UpdateBaitRecord(uint16_t fishId, float weight, int32_t point, uint8_t star);

    /// After UpdateBaitRecord: marks the fish's mission step DONE if the points reach it. A first catch never does.
    bool CheckFishMissionReward(uint16_t fishId, int32_t point);
    void UpdateFishMission(const EncInvenBait& bait, uint8_t step, FishMissionState state);

    int GetTotalStarOnFishery(uint16_t fisheryId) const;
    int GetCatchedFishCountOnFishery(uint16_t fisheryId) const;
    bool CurrentFishMissionOver() const;

    /// The index of the highest unlocked bait for that rarity (the later of equals), or else of the fishery's own bait.
    /// Fishery 0 means the current one.
    uint64_t GetBestLevelBait(FishSortType fishType, uint16_t fisheryId = 0) const;

    /// Whether the fishery, rod or line level that a main quest asks for is reached.
    bool CheckQuestInven(const ServerQuestMainData& quest) const;

    // Card packs

    bool CheckCardpack() const { return !cardpackQ.empty(); }

    /// Takes the oldest waiting pack. No later sync queues it again.
    std::optional<CardpackData> OpenCardpack();

    /// For a new sign-in, whose sync brings that account's packs.
    void ClearCardpacks();

    /// Asks for the unopened packs, queues them, and calls back on every code.
    void SyncCardpack(ReplyHandler onEnd = {});

    /// The keys of that request, and its handler, for a chain of requests.
    Json GetLastCardpack() const;
    void OnSyncCardpack(const Reply& reply);

    /// Takes the reply to the request for a free pack.
    void OnSyncFreeCardpack(const Reply& reply);

    /// The pack whose opening the server has confirmed, until the player has seen all of it.
    void SaveLastCardpack(uint64_t cardpackIdx);
    void DeleteLastCardpack();

private:
    void OnSyncInvenEquip(const Reply& reply);
    void SetBaits(const std::vector<InvenBait>& records);
    bool EquipAll();
    void QueueCardpacks(const Reply& reply);

    SharedList<EncInvenRod> rods;
    SharedList<EncInvenLine> lines;
    SharedList<EncInvenBaitEx> baits;
    SharedList<EncInvenEquippedInfo> equippedInfo;
    std::shared_ptr<EncInvenRod> equippedRod;
    std::shared_ptr<EncInvenLine> equippedLine;
    std::shared_ptr<EncInvenBaitEx> equippedBait;
    Action onInvenSync;

    std::deque<CardpackData> cardpackQ;

    /// Every pack queued since the sign-in, taken ones included.
    std::vector<uint64_t> knownCardpacks;
};

} // namespace tw
