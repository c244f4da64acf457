#pragma once

#include "core/kinds/SortID.h"
#include "player/gear/EncOption.h"

#include <cstdint>
#include <string>

namespace tw {

/// The base of every owned piece of gear.
class EncEquipment {
public:
    virtual ~EncEquipment() = default;

    /// The server's index of the piece, unique within its kind.
    uint64_t IDX() const { return idx; }

    /// The id of its table row.
    uint16_t ID() const { return id; }

    /// ROD, LINE or BAIT.
    virtual SortID SID() const = 0;

    /// Shown as new until a screen clears it.
    bool isNew;

protected:
    EncEquipment(uint64_t idx, uint16_t id, bool isNew) : isNew(isNew), idx(idx), id(id) {}

    uint64_t idx;
    uint16_t id;
};

/// A piece that belongs to a fishery and has a level and options. One whose id the tables lack belongs to fishery 0,
/// has no name, and cannot be upgraded.
class EncUpgradableEquipment : public EncEquipment {
public:
    /// 0 only for a bait that is still locked.
    uint8_t Level() const { return level; }

    /// The next level; the same one at the end of the number's range.
    uint8_t UpgradeLevel() const;

    uint16_t FisheryID() const { return fisheryID; }
    const OptionSlots& Options() const { return options; }

    /// In the current language.
    virtual std::string Name() const = 0;

    /// Whether it is in use at the current fishery.
    virtual bool Equipped() const = 0;

    /// Whether it has a next level.
    virtual bool Upgradable() const = 0;

    /// Whether it has a next level and the player holds the pieces for it. Gold is not looked at.
    virtual bool CheckUpgradable() const = 0;

    /// Takes only the next level, and says whether it did.
    bool UpdateLevel(uint8_t upLevel);

    /// The total of the slots of that kind.
    int GetOptionValue(GearOption option) const;

protected:
    EncUpgradableEquipment(uint64_t idx, uint16_t id, uint8_t level, bool isNew)
        : EncEquipment(idx, id, isNew), level(level)
    {}

    uint8_t level;
    uint16_t fisheryID = 0;
    OptionSlots options;
};

} // namespace tw
