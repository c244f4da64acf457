/*
 * Selects one of four formula values by grade or rarity. Each method lists its fields in ascending
 * order of that number and lets Pick index the list, so the order inside the braces is what ties a
 * field to its grade or rarity.
 */
#include "core/tables/ServerFormulaData.h"

#include <array>

namespace tw {
namespace {

float Pick(int index, const std::array<float, 4>& values)
{
    // Numbers outside 0 to 3 throw std::out_of_range; a negative one turns into a huge index
    // first.
    return values.at(static_cast<size_t>(index));
}

} // namespace

float FormulaValues::GearDamageFactor(int grade) const
{
    return Pick(grade, {DamageDiffGearType0, DamageDiffGearType1, DamageDiffGearType2, DamageDiffGearType3});
}

float FormulaValues::DamageExponent(int rarity) const
{
    return Pick(rarity, {DamageDiffPowType0, DamageDiffPowType1, DamageDiffPowType2, DamageDiffPowType3});
}

float FormulaValues::GearSpeedBrake(int grade) const
{
    return Pick(grade,
                {FishSpeedDiffGearType0, FishSpeedDiffGearType1, FishSpeedDiffGearType2, FishSpeedDiffGearType3});
}

float FormulaValues::JumpRate(int rarity) const
{
    return Pick(rarity, {CommonJumpRate, RareJumpRate, UniqueJumpRate, LegendJumpRate});
}

} // namespace tw
