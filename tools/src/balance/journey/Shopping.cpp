#include "Shopping.h"

#include "Goal.h"
#include "Screens.h"
#include "driver/Driver.h"
#include "player/quest/Quest.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"

#include <fmt/format.h>

namespace tw {

namespace {

using enum SortID;

/// In the order of the products' `TabID`.
constexpr std::array TABS{"special", "jewel", "bait", "cardpack", "expitem", "gold", "energy"};

/// Savings are spent on what costs at most this part of them.
constexpr int JEWEL_SAVINGS_PARTS = 3;
constexpr int GOLD_SAVINGS_PARTS = 10;
constexpr int BAIT_PACKS_FROM_SAVINGS = 3;

/// Gold for a pack leaves as much again for the upgrade that it is bought for.
constexpr int GOLD_PARTS = 2;

bool Affordable(const ProductItem& product, int parts)
{
    const int64_t price = ParseNumber<int64_t>(product.CostValue).value_or(0) * parts;
    if (product.CostSortID == GOLD) return price <= UserData::Instance().Gold();
    return product.CostSortID != JEWEL || price <= UserData::Instance().Jewel();
}

/// Buys the goods at that kind of price, if they are on sale for this fishery and cost at most one of `parts` parts of
/// the purse.
bool Buy(SortID goods, SortID price, int parts = 1)
{
    const auto product = FindFirst(Store::Instance().MainStoreList(), [&](const ProductItem& offered) {
        const ProductReward& first = offered.rewardList.front();
        const bool forHere = first.FisheryID() == 0 || first.FisheryID() == Quest::Instance().CurrentFisheryID();
        const bool inStock = offered.buyLimit <= 0 || offered.buyCnt < offered.buyLimit;
        return first.SID() == goods && offered.CostSortID == price && forHere && inStock && Affordable(offered, parts);
    });
    if (!product) return false;

    Driver::Tap("MainUI/store");
    Driver::Tap(fmt::format("StoreUI/{}Tab", TABS.at(product->TabID - 1)));
    Screens::TapAndReturn("StoreUI", fmt::format("{}/buy", product->productID));
    Screens::BackToLobby();
    return true;
}

} // namespace

void Shopping::TakeGifts()
{
    for (const SortID goods : {JEWEL, GOLD, ENERGY}) Buy(goods, FREE);
    for (const SortID goods : {JEWEL, GOLD}) Buy(goods, AD);
}

void Shopping::TakeEnergy()
{
    Buy(ENERGY, AD);
}

void Shopping::BuyFor(const Goal& goal)
{
    if (goal.gear && !goal.gear->CheckUpgradable())
        Buy(goal.gear->SID() == ROD ? PACK_ROD_NORMAL : PACK_LINE_NORMAL, GOLD, GOLD_PARTS);

    if (!goal.lackingBait || goal.bait->CheckUpgradable()) return;
    if (goal.lackingBait == FishSortType::LEGEND && Buy(PACK_BAIT_LEGEND, JEWEL)) return;
    if (goal.lackingBait == FishSortType::UNIQUE && Buy(PACK_BAIT_UNIQUE, JEWEL)) return;
    Buy(PACK_BAIT_NORMAL, GOLD, GOLD_PARTS);
}

void Shopping::SpendSavings()
{
    for (const auto& [kind, pack] : {std::pair(ROD, PACK_ROD_BIG), std::pair(LINE, PACK_LINE_BIG)})
        if (Inventory::Instance().EquippedGear(kind)->GearType() < GearGradeType::A)
            Buy(pack, JEWEL, JEWEL_SAVINGS_PARTS);
    Buy(PACK_BAIT_BIG, JEWEL, JEWEL_SAVINGS_PARTS);
    for (int pack = 0; pack < BAIT_PACKS_FROM_SAVINGS; ++pack) Buy(PACK_BAIT_NORMAL, GOLD, GOLD_SAVINGS_PARTS);
}

} // namespace tw
