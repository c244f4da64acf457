#pragma once

#include "core/kinds/Rewards.h"
#include "server/account/Gear.h"

namespace tw::server {

/// A card pack that has not been opened.
struct CardPack {
    uint64_t idx = 0;
    SortID kind = SortID::NONE;
    uint16_t fisheryID = ANY_FISHERY;
    /// When it is not 0, the pack holds only this bait.
    uint16_t baitID = 0;

    TW_JSON_FIELDS(idx, kind, fisheryID, baitID)
};

/// The unopened packs, oldest first.
struct PackQueue {
    static constexpr std::string_view SECTION = "packs";

    std::vector<CardPack> packs;
    uint64_t lastIndex = 0;

    TW_JSON_FIELDS(packs, lastIndex)
};

/// A reward that has been paid, with what the game must be told to add it to its own inventory.
struct Granted {
    SortID kind = SortID::NONE;
    uint16_t itemID = 0;
    int32_t amount = 0;
    std::vector<Gear> gear;
    /// These pieces unlocked their bait.
    bool unlocked = false;
    /// Of the last pack, when there are several.
    uint64_t packIndex = 0;

    TW_JSON_FIELDS(kind, itemID, amount, gear, unlocked, packIndex)
};

/// Pays what a wallet counts, rods, lines, bait pieces or card packs; an empty slot pays nothing. The item id of a
/// pack is its fishery, and that of a banner pack its bait. Boxes are opened, but only OpenBoxes tells what was inside.
/// The season pass's own kinds are not paid here.
Granted Grant(Account& account, const RewardItemData& reward, GearOptions options = GearOptions::DRAWN);

/// Opens `amount` boxes of the fishery `itemID`, and pays the one thing that each holds.
std::vector<Granted> OpenBoxes(Account& account, const RewardItemData& boxes);

/// The id of a random rod, line or bait of a grade, from a fishery or from ANY_FISHERY.
uint16_t DrawItem(Account& account, SortID kind, int grade, uint16_t fisheryID);

/// Everything that tells the game of gains: "getGold", "getJewel", "getEnergy", "getPearl", the items' "get" keys,
/// "baitIDX", "cardpackIDX", "rodData", "lineData", "baitData", and as "sortID" the last one's kind. For one gain this
/// is both a store item and the content of a box. Call it after the last grant, because baits carry their totals.
Json GainKeys(Account& account, std::span<const Granted> gains);
Json GainKeys(Account& account, const Granted& gain);

/// A bait's record with the pieces won, as "getCount".
Json WonBaitRecord(Account& account, const Granted& gain);

/// A pack as "cardPackData" lists it.
Json PackRecord(const CardPack& pack);

} // namespace tw::server
