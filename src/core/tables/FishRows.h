#pragma once

#include "core/Json.h"
#include "core/kinds/Grades.h"

#include <cstdint>
#include <string>

namespace tw {

/// A species, with the base values from which a hooked fish is made.
struct ServerFishData {
    uint16_t FishID = 0;
    uint8_t FishType = 0;
    uint16_t FisheryID = 0;
    /// In kilograms.
    float FishBaseWgt = 0;
    uint32_t FishBasePrice = 0;
    /// Taken off the gear's damage.
    uint32_t FishBaseStr = 0;
    /// The tension at which the gauge is full.
    uint32_t FishBaseTen = 0;
    float FishBaseSpd = 0;
    uint32_t FishBaseHp = 0;
    uint32_t FishBasePoint = 0;

    TW_JSON_FIELDS(FishID, FishType, FisheryID, FishBaseWgt, FishBasePrice, FishBaseStr, FishBaseTen, FishBaseSpd,
                   FishBaseHp, FishBasePoint)

    FishSortType Rarity() const { return static_cast<FishSortType>(FishType); }
    bool isLegend() const { return Rarity() == FishSortType::LEGEND; }

    /// The localisation key of the name.
    std::string NameKey() const { return "fishname" + std::to_string(FishID); }
};

/// The points that a rarity adds to every catch.
struct ServerFishTypePoint {
    uint8_t FishType = 0;
    int32_t FishTypePoint = 0;

    TW_JSON_FIELDS(FishType, FishTypePoint)
};

} // namespace tw
