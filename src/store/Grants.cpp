/*
 * Turns what the server granted into inventory changes and into the entries of a reward popup.
 * Rods, lines and baits go through small helpers that do both for each piece, so the list and the
 * inventory stay in step. Currencies and battle items are only listed here; their balances are
 * left to the caller. Callers pass in the package, which the functions append to and never clear,
 * so several grants can share one popup.
 */
#include "store/Grants.h"

#include "gear/packs/CardpackOpenPopup.h"
#include "player/inventory/Inventory.h"

namespace tw {

namespace {

void AddRods(const std::vector<InvenRod>& rods, RewardPkgData& pkg)
{
    for (const InvenRod& rod : rods) {
        pkg.Add(SortID::ROD, rod.RodID, 1);
        Inventory::Instance().MakeRod(rod);
    }
}

void AddLines(const std::vector<InvenLine>& lines, RewardPkgData& pkg)
{
    for (const InvenLine& line : lines) {
        pkg.Add(SortID::LINE, line.LineID, 1);
        Inventory::Instance().MakeLine(line);
    }
}

void AddBaits(const std::vector<InvenBaitEx>& baits, RewardPkgData& pkg)
{
    for (const InvenBaitEx& bait : baits) {
        // The list gets the number of pieces won and whether the bait is new, while the inventory
        // gets the whole record.
        pkg.Add(SortID::BAIT, bait.BaitID, bait.getCount, bait.checkNew != 0);
        Inventory::Instance().MakeBait(bait);
    }
}

// A slot holds one kind of goods, so the first amount that isn't zero is listed and the search
// ends. With 0 gold, 50 jewels and 0 energy, the one entry is 50 jewels. If all are zero, nothing
// is added.
void AddFirstAmount(const StoreItemData& granted, RewardPkgData& pkg, Grants::Pearls pearls)
{
    const std::pair<SortID, uint16_t> amounts[] = {
        {SortID::GOLD, granted.getGold},
        {SortID::JEWEL, granted.getJewel},
        {SortID::ENERGY, granted.getEnergy},
        {SortID::PEARL, pearls == Grants::Pearls::LISTED ? granted.getPearl : uint16_t(0)},
        {SortID::ITEM_WEIGHT, granted.getWeightItem},
        {SortID::ITEM_BITE, granted.getRatioItem},
        {SortID::ITEM_BIG, granted.getLuckItem},
        {SortID::ITEM_POINT, granted.getSonarItem},
    };
    for (const auto& [kind, amount] : amounts)
        if (amount != 0) return pkg.Add(kind, 0, amount);
}

} // namespace

void Grants::AddSlot(const StoreItemData& granted, const RewardItemData& promised, RewardPkgData& pkg, Pearls pearls)
{
    // With neither marker set, the slot is a currency or a battle item, whose amount is in the
    // reply itself.
    if (granted.baitIDX == 0 && granted.cardpackIDX == 0) return AddFirstAmount(granted, pkg, pearls);
    // The reply gives the bait's inventory index, while the species and the number of pieces come
    // from the promise. A card pack skips this step and is just listed.
    if (granted.baitIDX != 0) Inventory::Instance().AddBait(granted.baitIDX, promised.itemID, promised.amount, 0);
    pkg.rewardList.push_back(promised);
}

void Grants::AddGear(const StoreItemData& granted, RewardPkgData& pkg)
{
    // Rods win: if a slot had both, its lines would be neither listed nor added.
    granted.rodData.empty() ? AddLines(granted.lineData, pkg) : AddRods(granted.rodData, pkg);
}

void Grants::AddBoxes(const std::vector<GachaItemData>& boxes, RewardPkgData& pkg)
{
    // The box's kind decides which of its fields is read. Empty amounts of gold or jewels are left
    // out, and a box of another kind adds nothing.
    for (const GachaItemData& box : boxes) {
        if (box.sortID == SortID::GOLD && box.getGold != 0) pkg.Add(SortID::GOLD, 0, box.getGold);
        if (box.sortID == SortID::JEWEL && box.getJewel != 0) pkg.Add(SortID::JEWEL, 0, box.getJewel);
        if (box.sortID == SortID::ROD) AddRods(box.rodData, pkg);
        if (box.sortID == SortID::LINE) AddLines(box.lineData, pkg);
        if (box.sortID == SortID::BAIT) AddBaits(box.baitData, pkg);
    }
}

void Grants::OpenWaitingCardpack()
{
    CardpackOpenPopup::Create(Inventory::Instance().OpenCardpack());
}

} // namespace tw
