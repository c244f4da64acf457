/*
 * Adds a rounded adjustment to the bite rate of one fishery and returns the stored rate for the
 * others.
 */
#include "core/tables/GearRows.h"

#include "core/rules/Rounding.h"
#include "core/tables/ServerFormulaData.h"

namespace tw {

int16_t ServerBaitLevelData::GetRateBite(uint16_t fisheryId, const ServerFormulaData& formula) const
{
    constexpr uint16_t ADJUSTED_FISHERY = 100;
    constexpr int64_t CERTAIN = 100;
    if (fisheryId != ADJUSTED_FISHERY) return RateBite;
    const int64_t adjusted = int64_t{RateBite} + Rules::RoundHalfEven(formula.fishery100RateAdjust);
    // The sum is clamped while still 64 bits wide, so the cast cannot wrap: 95 adjusted by 10
    // gives 105, returned as 100.
    return static_cast<int16_t>(std::clamp<int64_t>(adjusted, INT16_MIN, CERTAIN));
}

} // namespace tw
