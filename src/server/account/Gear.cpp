/*
 * Creates, finds and describes owned rods and lines. Both kinds share one rack and one index
 * counter but have separate tables, so the kind goes along with each table lookup. AddGear finds
 * the row, draws options for the slots and stores the piece, and GearRecord turns it into the keys
 * of a reply.
 */
#include "server/account/Gear.h"

#include "server/Lists.h"

#include <fmt/format.h>

namespace tw::server {

const ServerGearData& GearRow(const ServerGameData& tables, SortID kind, uint16_t id)
{
    const ServerGearData* row = nullptr;
    if (kind == SortID::ROD) row = tables.GetRodDataByID(id);
    if (kind == SortID::LINE) row = tables.GetLineDataByID(id);
    // Kinds other than ROD and LINE also end here, as neither lookup ran.
    if (!row) throw std::out_of_range(fmt::format("the tables have no gear {} of kind {}", id, static_cast<int>(kind)));
    return *row;
}

std::vector<uint16_t> GearIDs(const ServerGameData& tables, SortID kind, uint16_t fisheryID, int grade)
{
    const auto matches = [&](const ServerGearData& row) { return row.FisheryID == fisheryID && row.Grade == grade; };
    if (kind == SortID::ROD) return Map(tables.RodData.FindAll(matches), &ServerRodData::RodID);
    return Map(tables.LineData.FindAll(matches), &ServerLineData::LineID);
}

Gear* FindGear(Account& account, SortID kind, uint64_t idx)
{
    Gear* gear = FindBy(account.State<GearRack>().pieces, &Gear::idx, idx);
    // An index that belongs to the other kind counts as not found.
    return gear && gear->kind == kind ? gear : nullptr;
}

Gear AddGear(Account& account, SortID kind, uint16_t id, GearOptions options)
{
    // Looked up before the counter moves, so an unknown id throws without changing the rack.
    const ServerGearData& row = GearRow(account.tables, kind, id);
    auto& rack = account.State<GearRack>();
    // Raised before use, so the first piece gets 1 and 0 can stand for no piece.
    Gear gear{.idx = ++rack.lastIndex, .kind = kind, .id = id};
    // A row with OptionCnt 5 still gives 3 options, and one with 2 leaves the third slot empty.
    // The draws are independent, so an option can repeat.
    const size_t slots = options == GearOptions::DRAWN ? std::min<size_t>(row.OptionCnt, Gear::OPTION_SLOTS) : 0;
    while (gear.options.size() < slots) gear.options.push_back(DrawOption(account.world, kind, row.Grade));
    return rack.pieces.emplace_back(std::move(gear));
}

uint16_t DrawOption(World& world, SortID kind, int grade)
{
    const auto rows =
        world.tables.OptionData.FindAll([&](const auto& row) { return row.SID() == kind && row.Grade == grade; });
    return world.random.PickWeighted(rows, &ServerOptionData::OptionRate)->OptionID;
}

Json GearRecord(const Gear& gear, bool isNew)
{
    const bool isRod = gear.kind == SortID::ROD;
    return {{isRod ? "rodIDX" : "lineIDX", gear.idx},
            {isRod ? "RodID" : "LineID", gear.id},
            {isRod ? "RodLv" : "LineLv", gear.level},
            {"OptionID1", gear.Option(0)},
            {"Option1Target", 0},
            {"OptionID2", gear.Option(1)},
            {"Option2Target", 0},
            {"OptionID3", gear.Option(2)},
            {"Option3Target", 0},
            {"checkNew", int{isNew}},
            {"locked", 0}};
}

} // namespace tw::server
