#pragma once

#include "server/account/Account.h"

namespace tw::server {

/// An owned rod or line.
struct Gear {
    uint64_t idx = 0;
    SortID kind = SortID::ROD;
    uint16_t id = 0;
    uint8_t level = 1;
    /// The option ids of the filled slots, which come first.
    std::vector<uint16_t> options;

    TW_JSON_FIELDS(idx, kind, id, level, options)

    static constexpr size_t OPTION_SLOTS = 3;

    /// 0 for an empty slot.
    uint16_t Option(size_t slot) const { return slot < options.size() ? options[slot] : 0; }
};

/// All of an account's rods and lines, oldest first.
struct GearRack {
    static constexpr std::string_view SECTION = "gear";

    std::vector<Gear> pieces;
    uint64_t lastIndex = 0;

    TW_JSON_FIELDS(pieces, lastIndex)
};

enum class GearOptions { NONE, DRAWN };

/// The table row of a rod or line; throws std::out_of_range when there is none.
const ServerGearData& GearRow(const ServerGameData& tables, SortID kind, uint16_t id);

/// The ids of a fishery's rods or lines of one grade.
std::vector<uint16_t> GearIDs(const ServerGameData& tables, SortID kind, uint16_t fisheryID, int grade);

/// Null when the account has no such rod or line.
Gear* FindGear(Account& account, SortID kind, uint64_t idx);

/// Adds a new piece at level 1, and gives a copy of it.
Gear AddGear(Account& account, SortID kind, uint16_t id, GearOptions options);

/// Draws an option for such a piece by the table's rates.
uint16_t DrawOption(World& world, SortID kind, int grade);

/// The key of a reply's list of rods, or of lines.
constexpr std::string_view GearListKey(SortID kind)
{
    return kind == SortID::ROD ? "rodData" : "lineData";
}

/// A piece as the inventory and the rewards send it.
Json GearRecord(const Gear& gear, bool isNew);

} // namespace tw::server
