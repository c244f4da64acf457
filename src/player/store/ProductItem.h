#pragma once

#include "core/Json.h"
#include "core/kinds/SortID.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace tw {

/// One reward slot of a product. Negative values read as 0.
class ProductReward {
public:
    ProductReward() = default;
    ProductReward(int16_t id, int32_t value1, int32_t value2) : _id(id), _value1(value1), _value2(value2) {}

    /// NONE for an empty slot.
    SortID SID() const { return static_cast<SortID>(std::max<int16_t>(_id, 0)); }
    int32_t Amount() const { return std::max(_value2, 0); }

    /// The item id; 0 for a card pack, unless it is the pack of one bait.
    uint16_t BaitID() const;

    /// The fishery of a card pack or random box. For the pack of one bait it is that bait's, or 0 if it is unknown.
    uint16_t FisheryID() const;

    bool operator==(const ProductReward&) const = default;

private:
    bool IsBannerBait() const { return IsBetween(SID(), SortID::BANNER_BAIT_COMMON, SortID::BANNER_BAIT_LEGEND); }
    uint16_t ItemID() const { return static_cast<uint16_t>(std::max(_value1, 0)); }

    int16_t _id = 0;
    int32_t _value1 = 0;
    int32_t _value2 = 0;
};

/// The product ids that mean something to the game.
namespace ProductID {
inline constexpr int32_t REMOVE_ADS = 10061;
inline constexpr int32_t SPECIAL_PACK_FIRST = 10101;
inline constexpr int32_t SPECIAL_PACK_LAST = 19999;
inline constexpr int32_t TUTORIAL = 40000;
inline constexpr int32_t PACK_OFFER_FIRST = 220001;
inline constexpr int32_t PACK_OFFER_LAST = 229999;
} // namespace ProductID

/// One product on sale.
struct ProductItem {
    /// What `BonusRate`, `Value` and `LimitTime` hold when there is none.
    static constexpr int NO_VALUE = -1;

    int32_t productID = 0;
    uint8_t TabID = 0;
    std::array<ProductReward, 4> rewardList;
    int32_t BonusRate = 0;
    int32_t Value = 0;
    int32_t buyCnt = 0; ///< In the current sale period.
    int32_t buyLimit = 0;
    int64_t LimitTime = 0; ///< The end of the sale (ms, server clock).
    SortID CostSortID = SortID::NONE;
    std::string CostValue; ///< The price of one purchase, as decimal text.
    std::string PID;
    std::string nameKey; ///< "0" when it has no name.
    uint8_t BestFlag = 0;
    int32_t sortIndex = 0;

    bool IsSpecialPack() const
    {
        return ProductID::SPECIAL_PACK_FIRST <= productID && productID <= ProductID::SPECIAL_PACK_LAST;
    }

    bool IsPackOffer() const
    {
        return ProductID::PACK_OFFER_FIRST <= productID && productID <= ProductID::PACK_OFFER_LAST;
    }

    /// Among the pack offers: a starter pack, as against a legend pack.
    bool IsStarterPack() const { return productID % 10 == 0; }

    bool operator==(const ProductItem&) const = default;
};

/// A product as every store reply carries it.
struct ProductData {
    int32_t productID = 0;
    uint8_t TabID = 0;
    int16_t A_SortID = 0;
    int32_t A_Value_1 = 0;
    int32_t A_Value_2 = 0;
    int16_t B_SortID = 0;
    int32_t B_Value_1 = 0;
    int32_t B_Value_2 = 0;
    int16_t C_SortID = 0;
    int32_t C_Value_1 = 0;
    int32_t C_Value_2 = 0;
    int16_t D_SortID = 0;
    int32_t D_Value_1 = 0;
    int32_t D_Value_2 = 0;
    int32_t BonusRate = 0;
    int32_t Value = 0;
    int32_t buyCnt = 0;
    int32_t buyLimit = 0;
    int64_t limitTime = 0;
    SortID CostSortID = SortID::NONE;
    std::string CostValue;
    std::string PID;
    std::string nameKey;
    uint8_t BestFlag = 0;
    int32_t sortIndex = 0;

    TW_JSON_FIELDS(productID, TabID, A_SortID, A_Value_1, A_Value_2, B_SortID, B_Value_1, B_Value_2, C_SortID,
                   C_Value_1, C_Value_2, D_SortID, D_Value_1, D_Value_2, BonusRate, Value, buyCnt, buyLimit, limitTime,
                   CostSortID, CostValue, PID, nameKey, BestFlag, sortIndex)

    /// A new product at every call.
    std::shared_ptr<ProductItem> Converted() const;
};

} // namespace tw
