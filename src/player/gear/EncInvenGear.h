#pragma once

#include "player/SharedList.h"
#include "player/gear/EncEquipment.h"
#include "player/gear/InvenRecords.h"

namespace tw {

struct ServerGearData;

/// An owned rod or line.
class EncInvenGear : public EncUpgradableEquipment {
public:
    /// Its table row, or null.
    virtual const ServerGearData* GameData() const = 0;

    uint8_t Grade() const;
    GearGradeType GearType() const { return static_cast<GearGradeType>(Grade()); }

    /// At its level.
    uint32_t Strength() const;

    /// The player's lock, which keeps it from being used up or exchanged.
    bool Locked() const { return locked; }
    void SetLocked(bool value) { locked = value; }

    bool Equipped() const override;
    bool Upgradable() const override;
    bool CheckUpgradable() const override;

    /// What an upgrade of this piece may use up: the other pieces of its kind, fishery and grade that are neither
    /// locked nor equipped, in inventory order.
    SharedList<EncInvenGear> SparePieces() const;

    /// Kinds and values are looked up anew.
    void SetOption(const OptionSlots& newOptions);

    /// Raises it one level, if `nowLevel` is its level.
    bool Upgrade(uint8_t nowLevel) { return UpdateLevel(static_cast<uint8_t>(nowLevel + 1)); }

protected:
    EncInvenGear(uint64_t idx, uint16_t id, uint8_t level, const InvenGear& gear, const ServerGearData* row);

    InvenGear SharedFields() const;

private:
    bool locked;
};

class EncInvenRod final : public EncInvenGear {
public:
    explicit EncInvenRod(const InvenRod& rod);

    SortID SID() const override { return SortID::ROD; }
    const ServerGearData* GameData() const override;
    std::string Name() const override;

    InvenRod Decrypted() const { return {SharedFields(), idx, id, level}; }
};

class EncInvenLine final : public EncInvenGear {
public:
    explicit EncInvenLine(const InvenLine& line);

    SortID SID() const override { return SortID::LINE; }
    const ServerGearData* GameData() const override;
    std::string Name() const override;

    /// A line's distance and strength are one value.
    uint32_t Distance() const { return Strength(); }

    InvenLine Decrypted() const { return {SharedFields(), idx, id, level}; }
};

} // namespace tw
