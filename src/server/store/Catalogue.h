#pragma once

#include "core/kinds/Rewards.h"
#include "core/tables/ServerGameData.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace tw::server {

/// Where a product is sold.
enum class Shelf { MAIN, RIVAL, PACK_OFFER, TARGET_BAIT, CHAMP_BAIT, PREMIUM };

/// Which products a row of the catalogue stands for; assets/store/products.csv explains each.
enum class ProductScope { SINGLE, NEWEST, EACH, DAILY_BAIT, ANY_BAIT };

/// One thing for sale. Its id alone says what it holds, so a list that has aged on the device never buys something
/// other than it shows.
struct Product {
    static constexpr int32_t AD_REMOVAL = 10061;
    static constexpr int32_t TUTORIAL_LINE = 40000;
    /// For a figure or a time that a product does not have.
    static constexpr int32_t NO_VALUE = -1;

    int32_t id = 0;
    Shelf shelf = Shelf::MAIN;
    ProductScope scope = ProductScope::SINGLE;
    uint8_t tab = 0;
    int32_t sortIndex = 0;

    /// 0 when it belongs to none.
    uint16_t fisheryID = 0;
    uint16_t baitID = 0;
    /// The rarity of its bait.
    FishSortType rarity = FishSortType::COMMON;
    /// The filled slots come first.
    std::array<RewardItemData, 4> slots;

    SortID currency = SortID::FREE;
    int32_t price = 0;
    /// 0 for no limit.
    int32_t limit = 0;

    int32_t bonusRate = NO_VALUE;
    int32_t value = NO_VALUE;
    bool best = false;
    std::string nameKey = "0";

    bool IsPaid() const { return currency != SortID::FREE && currency != SortID::AD; }
};

/// Every product of assets/store/products.csv, in the file's order. Throws AssetError.
std::vector<Product> LoadCatalogue(const ServerGameData& tables);

/// A product as every store reply lists it.
Json ProductRecord(const Product& product, int32_t bought, int64_t limitTime);

} // namespace tw::server
