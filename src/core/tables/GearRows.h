#pragma once

#include "core/Json.h"
#include "core/kinds/Grades.h"
#include "core/kinds/SortID.h"

#include <cstdint>
#include <string>

namespace tw {

struct ServerFormulaData;

/// What rods and lines have in common.
struct ServerGearData {
    uint16_t FisheryID = 0;
    uint8_t Grade = 0;
    /// The option slots that a new piece has filled.
    uint8_t OptionCnt = 0;
    /// The spare pieces that one upgrade uses up.
    uint8_t UpCost = 0;
    /// The base of an upgrade's gold price.
    uint32_t UpBaseVal = 0;
    /// At level 1; every further level adds `Step`.
    uint32_t Strength = 0;
    uint32_t Step = 0;

    TW_JSON_FIELDS(FisheryID, Grade, OptionCnt, UpCost, UpBaseVal, Strength, Step)

    GearGradeType GearType() const { return static_cast<GearGradeType>(Grade); }
};

/// A rod of one fishery and grade.
struct ServerRodData : ServerGearData {
    uint16_t RodID = 0;

    TW_JSON_DERIVED_FIELDS(ServerGearData, RodID)

    /// The localisation key of the name.
    std::string NameKey() const { return "rod" + std::to_string(RodID); }
};

/// A line of one fishery and grade. Its distance and its strength are one value, which a row may give under either key.
struct ServerLineData : ServerGearData {
    uint16_t LineID = 0;

    TW_JSON_DERIVED_FIELDS(ServerGearData, LineID)

    uint32_t Distance() const { return Strength; }

    /// The localisation key of the name.
    std::string NameKey() const { return "line" + std::to_string(LineID); }
};

/// The bait of one fish, or a fishery's own bait. Its rarity and grade are its fish's: see ServerGameData.
struct ServerBaitData {
    uint16_t BaitID = 0;
    /// 0 for a fishery's own bait.
    uint16_t FishID = 0;
    uint16_t FisheryID = 0;
    /// Lists show larger values first.
    uint8_t FishSort = 0;
    /// A level costs `BaitBaseGold`, and `BaitUpGold` for every piece that it uses up.
    uint32_t BaitUpGold = 0;
    uint32_t BaitBaseGold = 0;

    TW_JSON_FIELDS(BaitID, FishID, FisheryID, FishSort, BaitUpGold, BaitBaseGold)

    /// The localisation key of the name, which is the fish's.
    std::string NameKey() const { return "fishname" + std::to_string(FishID); }
};

/// One level of the baits for the fish of one rarity.
struct ServerBaitLevelData {
    uint8_t FishType = 0;
    uint8_t BaitLv = 0;
    /// The weights that the bait brings, in percent of the base weight.
    int32_t MinWgtVal = 0;
    int32_t MaxWgtVal = 0;
    /// The chance in percent that the bait's own fish bites.
    int16_t RateBite = 0;
    /// The pieces that the next level uses up; 0 at the top.
    int16_t BaitUpAmount = 0;
    /// The experience that reaching the next level gives.
    int16_t BaitXpAdd = 0;

    TW_JSON_FIELDS(FishType, BaitLv, MinWgtVal, MaxWgtVal, RateBite, BaitUpAmount, BaitXpAdd)

    /// The bite rate in a fishery: the first one has an adjustment, which stops at 100.
    int16_t GetRateBite(uint16_t fisheryId, const ServerFormulaData& formula) const;
};

/// One level of a fishery's own bait, which follows the stars collected there.
struct ServerFisheryBaitLevelData {
    uint8_t FisheryLv = 0;
    /// The highest star total that is still at this level.
    int16_t FisheryStarCnt = 0;
    int32_t MinWgtVal = 0;
    int32_t MaxWgtVal = 0;
    /// Bonuses in percent for everything fished there.
    int32_t FisheryWgtAdd = 0;
    int32_t FisheryBiteRateAdd = 0;

    TW_JSON_FIELDS(FisheryLv, FisheryStarCnt, MinWgtVal, MaxWgtVal, FisheryWgtAdd, FisheryBiteRateAdd)
};

/// An option that rods or lines of one grade can roll.
struct ServerOptionData {
    uint16_t OptionID = 0;
    uint16_t SortType = 0;
    uint8_t Grade = 0;
    uint8_t OptionType = 0;
    uint16_t OptionVal = 0;
    /// Its weight in the draw.
    uint16_t OptionRate = 0;

    TW_JSON_FIELDS(OptionID, SortType, Grade, OptionType, OptionVal, OptionRate)

    SortID SID() const { return static_cast<SortID>(SortType); }
    GearOption Type() const { return static_cast<GearOption>(OptionType); }
};

} // namespace tw
