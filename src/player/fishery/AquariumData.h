#pragma once

#include "core/Json.h"
#include "core/kinds/Grades.h"
#include "core/kinds/SortID.h"

#include <cstdint>

namespace tw {

/// The tank of one fishery.
struct AquariumData {
    uint16_t fishtankAreaID = 0;
    uint8_t fishtankSize = 0;
    uint8_t PaletteID = 0;

    TW_JSON_FIELDS(fishtankAreaID, fishtankSize, PaletteID)

    uint16_t FisheryID() const { return fishtankAreaID; }
    uint8_t NowSize() const { return fishtankSize; }
    uint8_t ColorID() const { return PaletteID; }

    /// The size that the next expansion gives, and its price: NONE and 0 when the table lacks that size.
    int32_t ExpendSize() const { return fishtankSize + 1; }
    SortID ExpandCostSID() const;
    uint32_t ExpandCostValue() const;
    bool Expandable() const { return ExpandCostSID() != SortID::NONE && ExpandCostValue() != 0; }

    /// Whether it holds exactly as many fish as its size.
    bool IsFull() const;

    /// Takes only the next size of a tank that can grow, and says whether it did.
    bool Expand(uint8_t size);
};

/// One kept fish.
struct AquariumFishData {
    uint64_t fishtankIDX = 0;
    uint16_t fishtankAreaID = 0;
    uint16_t fishID = 0;
    FishSortType fishType = FishSortType::COMMON;
    int32_t fishPoint = 0;
    float fishWeight = 0;
    int32_t fishPrice = 0;
    uint8_t fishStar = 0;
    uint8_t lockState = 0;

    TW_JSON_FIELDS(fishtankIDX, fishtankAreaID, fishID, fishType, fishPoint, fishWeight, fishPrice, fishStar, lockState)

    uint64_t FishIDX() const { return fishtankIDX; }
    uint16_t FisheryID() const { return fishtankAreaID; }
    uint16_t FishID() const { return fishID; }
    FishSortType FishType() const { return fishType; }
    int32_t FishPoint() const { return fishPoint; }
    float FishWeight() const { return fishWeight; }
    int32_t FishPrice() const { return fishPrice; }
    uint8_t FishStar() const { return fishStar; }

    /// A locked fish cannot be sold.
    bool LockState() const { return lockState == 1; }
    void SetLockState(bool locked) { lockState = locked ? 1 : 0; }
};

} // namespace tw
