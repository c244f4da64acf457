/*
 * Pays rewards into an account and describes them for replies. Grant sends a reward by its kind to
 * the baits, the gear rack, the pack queue, the boxes or the wallet, and returns a Granted, which
 * GainKeys later turns into reply keys. Boxes recurse: OpenBoxes draws a content and hands it back
 * to Grant.
 */
#include "server/account/Grants.h"

#include "core/rules/GearRules.h"
#include "server/Lists.h"
#include "server/account/Baits.h"
#include "server/account/Fisheries.h"
#include "server/account/Wallet.h"

#include <fmt/format.h>

namespace tw::server {

namespace {

// Accepts only baits tied to a fish. A fishery's own bait has FishID 0 and is refused like an
// unknown id, so pieces cannot be added to it.
const ServerBaitData& BaitRow(const ServerGameData& tables, uint16_t baitID)
{
    const ServerBaitData* row = tables.GetBaitDataByID(baitID);
    if (!row || row->FishID == 0) throw std::out_of_range(fmt::format("the tables have no fish bait {}", baitID));
    return *row;
}

/// Returns whether they unlocked the bait.
bool AddPieces(Account& account, uint16_t baitID, int32_t pieces)
{
    Bait& bait = EditBait(account, BaitRow(account.tables, baitID).BaitID);
    // Level 0 means locked. It must be read before the new level overwrites it.
    const bool wasLocked = bait.level == 0;
    const Rules::BaitStock stock = Rules::AddBaitPieces({bait.level, bait.pieces}, pieces);
    bait.level = stock.level;
    bait.pieces = stock.pieces;
    return wasLocked;
}

uint64_t AddPack(Account& account, SortID kind, uint16_t itemID)
{
    if (!account.tables.GetCardpackData(kind))
        throw std::out_of_range(fmt::format("the tables have no pack {}", static_cast<int>(kind)));
    auto& queue = account.State<PackQueue>();
    CardPack pack{++queue.lastIndex, kind, itemID == 0 ? ANY_FISHERY : itemID};
    // For these kinds itemID is a bait and not a fishery, so the fishery set above is replaced by
    // the bait's own.
    if (IsBetween(kind, SortID::BANNER_BAIT_COMMON, SortID::BANNER_BAIT_LEGEND)) {
        pack.fisheryID = BaitRow(account.tables, itemID).FisheryID;
        pack.baitID = itemID;
    }
    return queue.packs.emplace_back(pack).idx;
}

/// Later fisheries come up more often, because that is where the player fishes.
uint16_t DrawFishery(Account& account)
{
    // The weight is the id squared. With fisheries 1, 2 and 3 open the weights are 1, 4 and 9, so
    // fishery 3 comes up 9 times in 14. Starting from a double keeps large ids from overflowing
    // int.
    return account.world.random
        .PickWeighted(OpenFisheries(account),
                      [](const Fishery& fishery) { return double{1} * fishery.id * fishery.id; })
        .id;
}

int64_t Sum(std::span<const Granted> gains, SortID kind)
{
    int64_t sum = 0;
    for (const Granted& gain : gains)
        if (gain.kind == kind) sum += gain.amount;
    return sum;
}

} // namespace

Granted Grant(Account& account, const RewardItemData& reward, GearOptions options)
{
    const auto [kind, itemID, amount, isNew] = reward;
    if (kind == SortID::NONE || amount <= 0) return {};

    Granted granted{kind, itemID, amount};
    // Gear and packs are added one by one: an amount of 3 makes three of them, and packIndex keeps
    // the third pack's. Box contents are paid but left out of the result. The remaining kinds go
    // to Credit, which throws for one that the wallet does not count.
    if (kind == SortID::BAIT)
        granted.unlocked = AddPieces(account, itemID, amount);
    else if (IsGear(kind))
        for (int i = 0; i < amount; ++i) granted.gear.push_back(AddGear(account, kind, itemID, options));
    else if (IsCardPack(kind))
        for (int i = 0; i < amount; ++i) granted.packIndex = AddPack(account, kind, itemID);
    else if (IsRandomBox(kind))
        OpenBoxes(account, reward);
    else
        Credit(account, kind, amount);
    return granted;
}

std::vector<Granted> OpenBoxes(Account& account, const RewardItemData& boxes)
{
    const auto rates = account.tables.GetRandomBoxRateData(boxes.sortID);
    std::vector<Granted> contents;
    for (int i = 0; i < boxes.amount; ++i) {
        const auto* rate = account.world.random.PickWeighted(rates, &ServerRandomBoxRateData::percent);
        const SortID kind = rate->ContentSortID();
        // boxes.itemID is the fishery of the box, so gear is drawn from there.
        const uint16_t itemID = IsGear(kind) ? DrawItem(account, kind, rate->ContentGrade(), boxes.itemID) : 0;
        contents.push_back(Grant(account, {kind, itemID, rate->amount}));
    }
    return contents;
}

uint16_t DrawItem(Account& account, SortID kind, int grade, uint16_t fisheryID)
{
    // 0 and ANY_FISHERY both mean a draw among the account's open fisheries.
    if (fisheryID == ANY_FISHERY || fisheryID == 0) fisheryID = DrawFishery(account);
    Random& random = account.world.random;
    if (kind != SortID::BAIT) return random.Pick(GearIDs(account.tables, kind, fisheryID, grade));

    // For a bait the grade is a fish rarity: a fish is picked first, and then the bait that
    // belongs to it.
    const auto* fish = random.Pick(account.tables.GetFishesOnFishery(fisheryID, static_cast<FishSortType>(grade)));
    return Require(FindBaitRowOfFish(account.tables, fish->FishID)).BaitID;
}

Json GainKeys(Account& account, std::span<const Granted> gains)
{
    Json keys{{"sortID", 0},
              {"getGold", Sum(gains, SortID::GOLD)},
              {"getJewel", Sum(gains, SortID::JEWEL)},
              {"getEnergy", Sum(gains, SortID::ENERGY)},
              {"getPearl", Sum(gains, SortID::PEARL)},
              {"baitIDX", 0},
              {"cardpackIDX", 0},
              {"rodData", Json::Array()},
              {"lineData", Json::Array()},
              {"baitData", Json::Array()}};
    for (size_t item = 0; item < ITEM_GAIN_KEYS.size(); ++item) keys[ITEM_GAIN_KEYS[item]] = Sum(gains, ItemKind(item));

    for (const Granted& gain : gains) {
        // The sums and lists gather all gains, but the single keys are overwritten, so the last
        // gain, pack and bait win.
        keys["sortID"] = gain.kind;
        for (const Gear& gear : gain.gear) keys[GearListKey(gear.kind)].Add(GearRecord(gear, true));
        if (gain.packIndex != 0) keys["cardpackIDX"] = gain.packIndex;
        if (gain.kind == SortID::BAIT) {
            keys["baitIDX"] = BaitIndex(gain.itemID);
            keys["baitData"].Add(WonBaitRecord(account, gain));
        }
    }
    return keys;
}

Json GainKeys(Account& account, const Granted& gain)
{
    return GainKeys(account, std::span(&gain, 1));
}

Json WonBaitRecord(Account& account, const Granted& gain)
{
    Json record = BaitRecord(account, BaitRow(account.tables, gain.itemID));
    record["checkNew"] = int{gain.unlocked};
    record["getCount"] = gain.amount;
    return record;
}

Json PackRecord(const CardPack& pack)
{
    return {{"cardpackIDX", pack.idx}, {"sortID", pack.kind}, {"fisheryID", pack.fisheryID}, {"baitID", pack.baitID}};
}

} // namespace tw::server
