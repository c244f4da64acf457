/*
 * Expands the rows of the product file into the full list of things for sale, and writes a product
 * as the record the game receives. LoadCatalogue reads each row as a pattern, and AddProducts
 * turns it into one product or into a copy for each matching fishery or bait, depending on its
 * scope. Positions are numbered last, once the whole list is there.
 */
#include "server/store/Catalogue.h"

#include "core/Assets.h"
#include "core/rules/FisheryRules.h"
#include "core/rules/GuideRules.h"
#include "core/tables/Sheet.h"
#include "server/Balance.h"
#include "server/account/Grants.h"

#include <fmt/format.h>

namespace tw::server {

TW_ENUM_NAMES(Shelf, MAIN, RIVAL, PACK_OFFER, TARGET_BAIT, CHAMP_BAIT, PREMIUM)
TW_ENUM_NAMES(ProductScope, SINGLE, NEWEST, EACH, DAILY_BAIT, ANY_BAIT)

namespace {

constexpr std::string_view FILE_NAME = "store/products.csv";
constexpr std::string_view SLOT_LETTERS = "ABCD";

/// A line of the file: a product that has no fishery or bait yet.
struct Pattern : Product {
    // No column gives a slot's itemID or the product's fishery and bait; those are filled in later
    // by WithItem and CopyFor.
    TW_JSON_FIELDS((id, "productID"), shelf, (tab, "TabID"), scope, (rarity, "FishType"), (currency, "CostSortID"),
                   price, (limit, "buyLimit"), (slots[0].sortID, "A_SortID"), (slots[0].amount, "A_Amount"),
                   (slots[1].sortID, "B_SortID"), (slots[1].amount, "B_Amount"), (slots[2].sortID, "C_SortID"),
                   (slots[2].amount, "C_Amount"), (slots[3].sortID, "D_SortID"), (slots[3].amount, "D_Amount"),
                   (bonusRate, "BonusRate"), (value, "Value"), (best, "BestFlag"), nameKey)
};

// Takes its own copy of the cells because it rewrites three of them before the strict read: the
// two names become enum values and the flag becomes a bool. Returning the pattern keeps just its
// Product part.
Product ReadPattern(Json cells)
{
    cells["shelf"] = Sheet::ReadName<Shelf>("shelf", cells.Get<std::string>("shelf"));
    cells["scope"] = Sheet::ReadName<ProductScope>("scope", cells.Get<std::string>("scope"));
    cells["BestFlag"] = cells.Get<int>("BestFlag") != 0;
    Pattern pattern;
    Sheet::ReadStrictly(cells, pattern);
    return pattern;
}

/// `item` is the bait of a bait product, and otherwise the fishery of its packs and boxes.
Product WithItem(Product product, uint16_t item)
{
    // Other slots, such as currencies, keep the itemID they had.
    for (RewardItemData& slot : product.slots)
        if (slot.sortID == SortID::BAIT || IsCardPack(slot.sortID) || IsRandomBox(slot.sortID)) slot.itemID = item;
    return product;
}

// Makes the product of one fishery, or of one bait when `baitID` is not 0. The item's id is added
// to the pattern's, so a pattern 50000 gives 50003 for fishery 3. Pattern ids must therefore lie
// further apart than the largest item id, or two products would share one.
Product CopyFor(Product pattern, uint16_t fisheryID, uint16_t baitID)
{
    const uint16_t item = baitID != 0 ? baitID : fisheryID;
    pattern.id += item;
    pattern.fisheryID = fisheryID;
    pattern.baitID = baitID;
    // Only gold prices depend on the fishery; any other currency keeps the price of the file.
    if (pattern.currency == SortID::GOLD)
        pattern.price = Balance::FisheryGoldPrice(pattern.price, Rules::FisheryNumber(fisheryID));
    return WithItem(std::move(pattern), item);
}

void AddProducts(const Product& pattern, const ServerGameData& tables, std::vector<Product>& products)
{
    switch (pattern.scope) {
    case ProductScope::SINGLE:
        // A single product keeps the id of its row, and its fisheryID stays 0 even where its slots
        // are given a fishery.
        products.push_back(
            WithItem(pattern, pattern.id == Product::TUTORIAL_LINE ? Rules::GUIDE_FISHERY : ANY_FISHERY));
        break;
    case ProductScope::NEWEST:
    case ProductScope::EACH:
        // Both scopes give a copy for every fishery in the table. The copies keep their scope, so
        // the two can still be told apart.
        for (const auto& fishery : tables.LevelUpFisheryOpen)
            products.push_back(CopyFor(pattern, fishery.fisheryID(), 0));
        break;
    case ProductScope::DAILY_BAIT:
    case ProductScope::ANY_BAIT:
        // Baits without a fish are passed over, and the rest must match the rarity of the row.
        for (const ServerBaitData& bait : tables.BaitData)
            if (bait.FishID != 0 && tables.GetBaitFishType(bait) == pattern.rarity)
                products.push_back(CopyFor(pattern, bait.FisheryID, bait.BaitID));
        break;
    }
}

} // namespace

std::vector<Product> LoadCatalogue(const ServerGameData& tables)
{
    std::vector<Product> products;
    Sheet::ForEachRow(FILE_NAME, Assets::Read(FILE_NAME),
                      [&](const Json& cells) { AddProducts(ReadPattern(cells), tables, products); });
    // Counts from 1 across the expanded list, so the copies of one row stand together in the order
    // of their table.
    int32_t sortIndex = 0;
    for (Product& product : products) product.sortIndex = ++sortIndex;
    return products;
}

Json ProductRecord(const Product& product, int32_t bought, int64_t limitTime)
{
    Json record{{"productID", product.id}, {"TabID", product.tab}};
    // All four slots are written, empty ones included. SLOT_LETTERS needs a letter for each slot.
    for (size_t i = 0; i < product.slots.size(); ++i) {
        record[fmt::format("{}_SortID", SLOT_LETTERS[i])] = product.slots[i].sortID;
        record[fmt::format("{}_Value_1", SLOT_LETTERS[i])] = product.slots[i].itemID;
        record[fmt::format("{}_Value_2", SLOT_LETTERS[i])] = product.slots[i].amount;
    }
    record.Merge({{"BonusRate", product.bonusRate},
                  {"Value", product.value},
                  {"buyCnt", bought},
                  {"buyLimit", product.limit},
                  {"limitTime", limitTime},
                  {"CostSortID", product.currency},
                  {"CostValue", std::to_string(product.price)},
                  {"PID", std::to_string(product.id)},
                  {"nameKey", product.nameKey},
                  {"BestFlag", int{product.best}},
                  {"sortIndex", product.sortIndex}});
    return record;
}

} // namespace tw::server
