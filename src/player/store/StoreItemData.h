#pragma once

#include "player/gear/InvenRecords.h"
#include "player/user/UserGameInfo.h"

#include <vector>

// What a purchase or a season pass reward has granted.
namespace tw {

/// One reward slot.
struct StoreItemData {
    uint16_t getGold = 0;
    uint16_t getJewel = 0;
    uint16_t getEnergy = 0;
    uint16_t getPearl = 0;
    uint16_t getWeightItem = 0;
    uint16_t getRatioItem = 0;
    uint16_t getLuckItem = 0;
    uint16_t getSonarItem = 0;
    uint64_t baitIDX = 0;     ///< The bait that got pieces, or 0.
    uint64_t cardpackIDX = 0; ///< The granted card pack, or 0.
    std::vector<InvenRod> rodData;
    std::vector<InvenLine> lineData;

    TW_JSON_FIELDS(getGold, getJewel, getEnergy, getPearl, getWeightItem, getRatioItem, getLuckItem, getSonarItem,
                   baitIDX, cardpackIDX, rodData, lineData)
};

/// One opened random box.
struct GachaItemData {
    uint16_t getGold = 0;
    uint16_t getJewel = 0;
    SortID sortID = SortID::NONE; ///< The kind of its content.
    std::vector<InvenRod> rodData;
    std::vector<InvenLine> lineData;
    std::vector<InvenBaitEx> baitData;

    TW_JSON_FIELDS(getGold, getJewel, sortID, rodData, lineData, baitData)
};

/// The reply to a purchase.
struct StoreItemForSerialize : UserGameInfo {
    int32_t inappBuyCnt = 0;
    int32_t adFree = 0;
    std::vector<StoreItemData> storeItem; ///< One for each reward slot of the product, in slot order.
    std::vector<GachaItemData> multiBox;

    TW_JSON_DERIVED_FIELDS(UserGameInfo, inappBuyCnt, adFree, storeItem, multiBox)
};

} // namespace tw
