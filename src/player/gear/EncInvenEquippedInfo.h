#pragma once

#include "core/kinds/Grades.h"
#include "player/gear/InvenRecords.h"

namespace tw {

/// The indexes of the rod, line and bait in use at one fishery.
struct EncInvenEquippedInfo {
    explicit EncInvenEquippedInfo(const InvenEquippedInfo& info)
        : fisheryID(info.FisheryID), rodIDX(info.onRodIDX), lineIDX(info.onLineIDX), baitIDX(info.onBaitIDX)
    {}

    uint16_t fisheryID;
    uint64_t rodIDX;
    uint64_t lineIDX;
    uint64_t baitIDX;

    /// The total of the rod and line equipped now, whatever this record's fishery, plus what this fishery's own bait
    /// adds to WEIGHT and BITE.
    int GetOptionValue(GearOption option) const;

    /// The grade of this record's rod or line, or the rarity of its bait's fish; 0 for another kind or a missing piece.
    uint8_t GetGearGrade(SortID kind) const;

    InvenEquippedInfo Decrypted() const { return {fisheryID, rodIDX, lineIDX, baitIDX}; }
};

} // namespace tw
