/*
 * Looks up, adds, changes and removes the player's pieces in lists of shared records. A lookup
 * hands out the held record itself, so a change through its pointer is a change to the inventory.
 * Code for rods and lines alike goes through GetGear and MyGear, which have nothing for baits, so
 * baits take their own path. Locks are stored in the preferences as a list of indexes, to be
 * loaded once the lists are filled.
 */
#include "player/inventory/Inventory.h"

#include "core/Format.h"
#include "core/Strings.h"
#include "foundation/PrefKey.h"

#include <algorithm>

namespace tw {
namespace {

auto HasIndex(uint64_t idx)
{
    return [idx](const EncEquipment& piece) { return piece.IDX() == idx; };
}

std::optional<PrefKey> LockListKey(SortID kind)
{
    if (kind == SortID::ROD) return PrefKey::InvenLockRod;
    if (kind == SortID::LINE) return PrefKey::InvenLockLine;
    return std::nullopt;
}

} // namespace

std::shared_ptr<EncInvenRod> Inventory::GetRod(uint64_t idx) const
{
    return FindFirst(rods, HasIndex(idx));
}

std::shared_ptr<EncInvenLine> Inventory::GetLine(uint64_t idx) const
{
    return FindFirst(lines, HasIndex(idx));
}

std::shared_ptr<EncInvenBaitEx> Inventory::GetBait(uint64_t idx) const
{
    return FindFirst(baits, HasIndex(idx));
}

std::shared_ptr<EncInvenBaitEx> Inventory::GetBaitByID(uint16_t baitId) const
{
    return FindFirst(baits, [baitId](const auto& bait) { return bait.ID() == baitId; });
}

std::shared_ptr<EncInvenBaitEx> Inventory::GetBaitByFishID(uint16_t fishId) const
{
    return FindFirst(baits, [fishId](const auto& bait) { return bait.FishID() == fishId; });
}

SharedList<EncInvenBaitEx> Inventory::GetBaitOnFishery(uint16_t fisheryId) const
{
    return FindAll(baits, [fisheryId](const auto& bait) { return bait.FisheryID() == fisheryId; });
}

std::shared_ptr<EncInvenBaitEx> Inventory::GetFisheryBaitOnFishery(uint16_t fisheryId) const
{
    return FindFirst(baits,
                     [fisheryId](const auto& bait) { return bait.FisheryID() == fisheryId && bait.IsFisheryBait(); });
}

std::shared_ptr<EncInvenEquippedInfo> Inventory::GetEquippedInfo(uint16_t fisheryId) const
{
    return FindFirst(equippedInfo, [fisheryId](const auto& info) { return info.fisheryID == fisheryId; });
}

SharedList<EncInvenGear> Inventory::MyGear(SortID kind) const
{
    // The pointers are copied into a new list: the pieces are shared, but adding to the result
    // leaves the inventory as it is.
    if (kind == SortID::ROD) return {rods.begin(), rods.end()};
    if (kind == SortID::LINE) return {lines.begin(), lines.end()};
    return {};
}

std::shared_ptr<EncInvenGear> Inventory::GetGear(SortID kind, uint64_t idx) const
{
    if (kind == SortID::ROD) return GetRod(idx);
    if (kind == SortID::LINE) return GetLine(idx);
    return nullptr;
}

std::shared_ptr<EncInvenGear> Inventory::EquippedGear(SortID kind) const
{
    if (kind == SortID::ROD) return equippedRod;
    if (kind == SortID::LINE) return equippedLine;
    return nullptr;
}

uint16_t Inventory::GetFisheryIDOf(SortID kind, uint64_t idx) const
{
    std::shared_ptr<EncUpgradableEquipment> piece = GetGear(kind, idx);
    // GetGear gives null for a bait, so the bait list is searched here.
    if (kind == SortID::BAIT) piece = GetBait(idx);
    return piece ? piece->FisheryID() : 0;
}

bool Inventory::CheckNew(SortID kind, uint16_t fisheryId) const
{
    const auto isNew = [fisheryId](const auto& piece) { return piece->isNew && piece->FisheryID() == fisheryId; };
    return kind == SortID::BAIT ? std::ranges::any_of(baits, isNew) : std::ranges::any_of(MyGear(kind), isNew);
}

void Inventory::AddGear(SortID kind, uint64_t idx, uint16_t id, const InvenGear& options, bool isNew)
{
    constexpr uint8_t FIRST_LEVEL = 1;
    if (GetGear(kind, idx)) return;

    // MakeRod and MakeLine pass a whole record, of which this copy takes the common part. The
    // level in that record is not used.
    InvenGear gear = options;
    gear.checkNew = isNew;
    gear.locked = false;
    if (kind == SortID::ROD) rods.push_back(std::make_shared<EncInvenRod>(InvenRod{gear, idx, id, FIRST_LEVEL}));
    if (kind == SortID::LINE) lines.push_back(std::make_shared<EncInvenLine>(InvenLine{gear, idx, id, FIRST_LEVEL}));
}

void Inventory::AddBait(uint64_t idx, uint16_t id, int32_t gained, int32_t total)
{
    auto bait = GetBait(idx);
    // A bait whose index is not held is looked for by its id, and the index is passed on with the
    // amounts. If neither finds one, the pieces are dropped, as no entry is created here.
    if (!bait) bait = GetBaitByID(id);
    if (bait) bait->UpdateBaitAmount(idx, gained, total);
}

void Inventory::Delete(SortID kind, uint64_t idx)
{
    if (kind == SortID::ROD) EraseAll(rods, HasIndex(idx));
    if (kind == SortID::LINE) EraseAll(lines, HasIndex(idx));
    if (kind == SortID::BAIT) EraseAll(baits, HasIndex(idx));
}

bool Inventory::ChangeGear(const EncUpgradableEquipment& item, const OptionSlots& options)
{
    // The item passed supplies just the kind and index. A bait finds nothing here and gives false.
    const auto gear = GetGear(item.SID(), item.IDX());
    if (gear) gear->SetOption(options);
    return gear != nullptr;
}

bool Inventory::UpgradeGear(const EncUpgradableEquipment& item)
{
    const auto gear = GetGear(item.SID(), item.IDX());
    return gear && gear->Upgrade(item.Level());
}

bool Inventory::UpgradeBait(const EncUpgradableEquipment& item, uint8_t upgradeLevel)
{
    const auto bait = item.SID() == SortID::BAIT ? GetBait(item.IDX()) : nullptr;
    if (!bait) return false;
    const bool reached = bait->Upgrade(upgradeLevel);
    // Raised after the upgrade, so that listeners read the new level, and also when Upgrade has
    // returned false.
    OnBaitUpgraded();
    return reached;
}

bool Inventory::ChangeLockState(SortID kind, uint64_t idx)
{
    const auto gear = GetGear(kind, idx);
    // A missing piece gives the same false as one that has just been unlocked.
    if (!gear) return false;
    gear->SetLocked(!gear->Locked());
    return gear->Locked();
}

void Inventory::LoadLockStatus(SortID kind)
{
    const auto key = LockListKey(kind);
    if (!key) return;
    const std::string list = Prefs::GetString(*key);
    for (const std::string_view entry : Split(list, ',')) {
        const auto idx = ParseNumber<uint64_t>(entry);
        // Entries that are not numbers, and pieces that are no longer held, are skipped.
        if (const auto gear = idx ? GetGear(kind, *idx) : nullptr) gear->SetLocked(true);
    }
}

// Writes the list anew from the held pieces, so an unlocked or deleted one drops out: with 7 and 9
// locked out of 7, 8 and 9, it stores 7 and 9. Saving before LoadLockStatus has set the locks
// would lose the stored ones.
void Inventory::SaveLockStatus(SortID kind) const
{
    const auto key = LockListKey(kind);
    if (!key) return;
    std::vector<uint64_t> locked;
    for (const auto& gear : MyGear(kind))
        if (gear->Locked()) locked.push_back(gear->IDX());
    Prefs::SetString(*key, JoinNumbers(locked));
}

} // namespace tw
