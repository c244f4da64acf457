/*
 * Implements what rods and lines share, reaching the table row through the virtual GameData and
 * the player's other pieces through Inventory. An upgrade uses up other pieces, so CheckUpgradable
 * counts SparePieces against the row's cost. An id without a row gives grade 0 and strength 0 and
 * rules out upgrades.
 */
#include "player/gear/EncInvenGear.h"

#include "core/rules/GearRules.h"
#include "data/GameManager.h"
#include "foundation/Localization.h"
#include "player/inventory/Inventory.h"

namespace tw {

// The row comes in as an argument because GameData is still pure virtual while this constructor
// runs.
EncInvenGear::EncInvenGear(uint64_t idx, uint16_t id, uint8_t level, const InvenGear& gear, const ServerGearData* row)
    : EncUpgradableEquipment(idx, id, level, gear.checkNew != 0), locked(gear.locked != 0)
{
    if (row) fisheryID = row->FisheryID;
    options = OptionsOf(gear);
}

uint8_t EncInvenGear::Grade() const
{
    const ServerGearData* row = GameData();
    return row ? row->Grade : 0;
}

uint32_t EncInvenGear::Strength() const
{
    const ServerGearData* row = GameData();
    return row ? Rules::GearStrength(row->Strength, row->Step, level) : 0;
}

bool EncInvenGear::Equipped() const
{
    const auto equipped = Inventory::Instance().EquippedGear(SID());
    return equipped && equipped->IDX() == idx;
}

bool EncInvenGear::Upgradable() const
{
    return level < GameManager::Constants().MaxUpgradeLV && GameData();
}

bool EncInvenGear::CheckUpgradable() const
{
    // Upgradable goes first: it proves that the row exists before `UpCost` is read. With a cost of
    // 3, two spare pieces are too few.
    return Upgradable() && SparePieces().size() >= GameData()->UpCost;
}

SharedList<EncInvenGear> EncInvenGear::SparePieces() const
{
    return FindAll(Inventory::Instance().MyGear(SID()), [this, grade = Grade()](const EncInvenGear& other) {
        return other.fisheryID == fisheryID && other.idx != idx && !other.locked && other.Grade() == grade &&
               !other.Equipped();
    });
}

void EncInvenGear::SetOption(const OptionSlots& newOptions)
{
    for (size_t slot = 0; slot < options.size(); ++slot)
        options[slot] = EncOption(newOptions[slot].ID(), newOptions[slot].Target());
}

InvenGear EncInvenGear::SharedFields() const
{
    // The binding needs exactly three slots, and the values below fill InvenGear by position, so a
    // change to either must be made here too.
    const auto& [first, second, third] = options;
    return {first.ID(), first.Target(), second.ID(), second.Target(), third.ID(), third.Target(), isNew, locked};
}

EncInvenRod::EncInvenRod(const InvenRod& rod)
    : EncInvenGear(rod.rodIDX, rod.RodID, rod.RodLv, rod, GameManager::ServerGD().GetRodDataByID(rod.RodID))
{}

const ServerGearData* EncInvenRod::GameData() const
{
    return GameManager::ServerGD().GetRodDataByID(id);
}

std::string EncInvenRod::Name() const
{
    const ServerRodData* row = GameManager::ServerGD().GetRodDataByID(id);
    return row ? Localization::Get(row->NameKey()) : std::string();
}

// The lookup uses the record's id, since `id` is not set until the base constructor has run.
EncInvenLine::EncInvenLine(const InvenLine& line)
    : EncInvenGear(line.lineIDX, line.LineID, line.LineLv, line, GameManager::ServerGD().GetLineDataByID(line.LineID))
{}

const ServerGearData* EncInvenLine::GameData() const
{
    return GameManager::ServerGD().GetLineDataByID(id);
}

std::string EncInvenLine::Name() const
{
    const ServerLineData* row = GameManager::ServerGD().GetLineDataByID(id);
    return row ? Localization::Get(row->NameKey()) : std::string();
}

} // namespace tw
