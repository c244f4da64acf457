/*
 * Answers the requests that show or change rods, lines and baits: inventory syncs, equipping,
 * upgrades, the exchange of spare gear for coins and the reroll of options. GearRoutes ties each
 * packet to its handler. Rods and lines are single pieces on the account's GearRack, found by
 * index, while baits are table rows with a level and a number of pieces kept per account. A
 * Fishery stores only the indexes of what it has equipped. UpgradeGear and ExchangeGear both
 * consume gear through UseUpSpares, and the handlers that take or give currency do so through
 * Charge and Credit.
 */
#include "core/rules/GearRules.h"
#include "server/Balance.h"
#include "server/account/Baits.h"
#include "server/account/Fisheries.h"
#include "server/account/Gear.h"
#include "server/account/Tutorial.h"
#include "server/account/Wallet.h"
#include "server/requests/Routes.h"

namespace tw::server {

namespace {

Json EquipmentRecord(const Fishery& fishery)
{
    return {
        {"FisheryID", fishery.id}, {"onRodIDX", fishery.rod}, {"onLineIDX", fishery.line}, {"onBaitIDX", fishery.bait}};
}

// Lists a record for each bait row of the tables, but equipment only for open fisheries. The rod
// and line arrays are created empty first, so both keys are in the reply even when the rack holds
// nothing.
Json SyncInventory(Account& account, const Request&)
{
    Json reply{{"rodData", Json::Array()},
               {"lineData", Json::Array()},
               {"baitData", Map(account.tables.BaitData, [&](const auto& row) { return BaitRecord(account, row); })},
               {"areaEquipInfo", Map(OpenFisheries(account), EquipmentRecord)}};
    for (const Gear& gear : account.State<GearRack>().pieces)
        reply[GearListKey(gear.kind)].Add(GearRecord(gear, false));
    return reply;
}

/// Never answers with code 2, which would wipe the device's account.
Json Equip(Account& account, const Request& request)
{
    const auto kind = request.Get<SortID>("sortID");
    const auto idx = request.Get<uint64_t>("invenIDX");
    Fishery& fishery = Require(FindFishery(account, request.Get<uint16_t>("areaIDX")));
    // A bait is not a piece on the rack: its index is looked up in the bait table, and the account
    // must have unlocked that row. Rods and lines must be owned. In both cases the item has to
    // belong to the fishery that equips it.
    if (kind == SortID::BAIT) {
        const ServerBaitData& row = Require(FindBaitRow(account.tables, idx));
        Require(row.FisheryID == fishery.id && IsBaitUnlocked(account, row));
        fishery.bait = idx;
    } else {
        Require(GearRow(account.tables, kind, Require(FindGear(account, kind, idx)).id).FisheryID == fishery.id);
        (kind == SortID::ROD ? fishery.rod : fishery.line) = idx;
    }
    return {};
}

/// Takes owned, unequipped pieces off the rack and gives their table rows. One that is named twice is gone by then.
std::vector<const ServerGearData*> UseUpSpares(Account& account, SortID kind, const std::vector<uint64_t>& indexes,
                                               int codeIfBad)
{
    return Map(indexes, [&](uint64_t idx) {
        // The row belongs to the tables and not to the rack, so the pointer that is returned stays
        // good after the piece is erased.
        const ServerGearData& row = GearRow(account.tables, kind, Require(FindGear(account, kind, idx), codeIfBad).id);
        Require(!IsEquipped(account, idx), codeIfBad);
        std::erase_if(account.State<GearRack>().pieces, [&](const Gear& gear) { return gear.idx == idx; });
        return &row;
    });
}

// Raises one piece by a level, at the price of gold and of exactly UpCost spare pieces of the same
// kind, fishery and grade.
Json UpgradeGear(Account& account, const Request& request)
{
    constexpr int TOP_LEVEL = 2;
    constexpr int GOLD_SHORT = 3;
    constexpr int BAD_PARTS = 4;

    const auto kind = request.Get<SortID>("sortID");
    const auto parts = request.Indexes("combineIDX");
    Gear& gear = Require(FindGear(account, kind, request.Get<uint64_t>("invenIDX")));
    const ServerGearData& row = GearRow(account.tables, kind, gear.id);
    Require(gear.level < Balance::MAX_UPGRADE_LEVEL, TOP_LEVEL);
    // The piece itself may not be among the parts, or it would be erased as its own material.
    Require(parts.size() == row.UpCost && !Contains(parts, gear.idx), BAD_PARTS);

    // The price is worked out from the level before the upgrade, so this has to come before the
    // increment.
    const uint32_t cost = Rules::GearUpgradeGold(row.UpCost, gear.level, row.UpBaseVal);
    // `gear` refers to a piece on the rack, and erasing the spares can shift the pieces behind
    // them. The level is therefore raised before UseUpSpares runs, and `gear` must not be touched
    // after it.
    ++gear.level;
    for (const ServerGearData* part : UseUpSpares(account, kind, parts, BAD_PARTS))
        Require(part->FisheryID == row.FisheryID && part->Grade == row.Grade, BAD_PARTS);
    Charge(account, SortID::GOLD, cost, GOLD_SHORT);
    return {{"userGold", Holding(account, SortID::GOLD)}};
}

// Sells spares for coins that depend on their grades. An empty list adds up to 0 coins and is
// refused.
Json ExchangeGear(Account& account, const Request& request)
{
    int32_t coins = 0;
    for (const ServerGearData* row :
         UseUpSpares(account, request.Get<SortID>("sortID"), request.Indexes("sellIDX"), REFUSED))
        coins += Rules::GearExchangeCoins(row->Grade);
    Require(coins > 0);
    Credit(account, SortID::RP, coins);
    return {{"userRP", Holding(account, SortID::RP)}, {"getRP", coins}};
}

// Counts the different option types that a kind of gear can have. The set drops repeats, so rows
// of types A, A and B count as 2.
int CountOptionKinds(const ServerGameData& tables, SortID kind)
{
    std::set<GearOption> kinds;
    for (const ServerOptionData& row : tables.OptionData)
        if (row.SID() == kind) kinds.insert(row.Type());
    return static_cast<int>(kinds.size());
}

// Draws new options for the slots that are not locked. For each slot the request sends the option
// to keep, or 0 to have it redrawn.
Json RerollOptions(Account& account, const Request& request)
{
    constexpr int JEWELS_SHORT = 2;
    constexpr std::array<std::string_view, Gear::OPTION_SLOTS> LOCK_KEYS{"setOpID", "setOpID2", "setOpID3"};

    const auto kind = request.Get<SortID>("sortID");
    Gear& gear = Require(FindGear(account, kind, request.Get<uint64_t>("equipIDX")));
    const int grade = GearRow(account.tables, kind, gear.id).Grade;
    int locked = 0;
    for (size_t slot = 0; slot < LOCK_KEYS.size(); ++slot) {
        if (const auto kept = request.Get<uint16_t>(LOCK_KEYS[slot])) {
            // A lock has to name the option that the slot holds now, so a request based on older
            // options is refused.
            Require(kept == gear.Option(slot));
            ++locked;
        } else if (slot < gear.options.size()) {
            gear.options[slot] = DrawOption(account.world, kind, grade);
        }
    }
    // At least one slot must be redrawn: with three options, two locks pass and three do not. Gear
    // without options fails too, since 0 is not below 0.
    Require(locked < std::ssize(gear.options));
    const int kinds = CountOptionKinds(account.tables, kind);
    Charge(account, SortID::JEWEL, Rules::OptionRerollJewels(Rules::OPTION_BASE_PRICE, kinds, grade, locked),
           JEWELS_SHORT);
    return {{"userJewel", Holding(account, SortID::JEWEL)},
            {"option1ID", gear.Option(0)},
            {"option1Target", 0},
            {"option2ID", gear.Option(1)},
            {"option2Target", 0},
            {"option3ID", gear.Option(2)},
            {"option3Target", 0}};
}

/// The levels that lie above `level`.
std::vector<Rules::BaitStep> BaitSteps(const ServerGameData& tables, const ServerBaitData& bait, int level)
{
    std::vector<Rules::BaitStep> steps;
    // The row at `level` holds the price of going from there to the next level. From level 3 with
    // a top level of 5, the rows 3 and 4 give two steps; at the top the result is empty.
    for (; level < tables.GetBaitMaxLevel(bait.FishID); ++level) {
        const auto& row = Require(tables.GetBaitLevelData(bait.FishID, level));
        steps.push_back({row.BaitUpAmount, Rules::BaitUpgradeGold(bait.BaitBaseGold, bait.BaitUpGold, row.BaitUpAmount),
                         row.BaitXpAdd});
    }
    return steps;
}

Json UpgradeBait(Account& account, const Request& request)
{
    constexpr int PIECES_SHORT = 2;
    constexpr int GOLD_SHORT = 3;
    constexpr int TOP_LEVEL = 4;

    const ServerBaitData& row = Require(FindBaitRow(account.tables, request.Get<uint64_t>("invenIDX")));
    Bait& bait = EditBait(account, row.BaitID);
    // The game must name the level that is stored. When an upgrade has gone through, the same
    // request sent again no longer matches and does not pay twice.
    Require(bait.level > 0 && bait.level == request.Get<uint8_t>("baitLv"));
    auto steps = BaitSteps(account.tables, row, bait.level);
    // This must come before the resize below, which would otherwise add a blank step to an empty
    // list.
    Require(!steps.empty(), TOP_LEVEL);
    // A "levelMax" of 0 asks for a single level; any other value offers all the remaining steps to
    // the plan.
    if (request.Get<int32_t>("levelMax") == 0) steps.resize(1);

    const auto plan = Rules::PlanBaitUpgrade(steps, bait.pieces, Holding(account, SortID::GOLD));
    // A plan of no levels means that not even the first step can be paid, and the code tells the
    // game whether pieces or gold ran short.
    Require(plan.levels > 0, plan.piecesShort ? PIECES_SHORT : GOLD_SHORT);
    bait.level = static_cast<uint8_t>(bait.level + plan.levels);
    bait.pieces -= plan.total.pieces;
    Charge(account, SortID::GOLD, plan.total.gold);
    Credit(account, SortID::XP, plan.total.xp);
    account.State<Tutorial>().NoteBaitUpgraded();

    Json reply = Totals(account);
    reply["baitLv"] = bait.level;
    return reply;
}

} // namespace

Routes GearRoutes()
{
    return {{Packet::INVENTORY_SYNC, SyncInventory},
            {Packet::INVENTORY_KIND_SYNC, SyncInventory},
            {Packet::EQUIP_GEAR, Equip},
            {Packet::GEAR_UPGRADE, UpgradeGear},
            {Packet::GEAR_EXCHANGE, ExchangeGear},
            {Packet::GEAR_OPTION_CHANGE, RerollOptions},
            {Packet::BAIT_UPGRADE, UpgradeBait}};
}

} // namespace tw::server
