#pragma once

#include "core/rules/CatchRules.h"

#include <array>

/// The tables that are built into the game and never come from the server.
namespace tw::LocalSingleData {

/// A cast's chances of each rarity in thousandths, and a fifth share. What they leave of 1000 falls to COMMON.
inline constexpr std::array<int, 5> pveRate{860, 100, 12, 1, 0};

inline constexpr const auto& fishWgtVal = Rules::STAR_GRADES;

} // namespace tw::LocalSingleData
