#pragma once

namespace tw {

/// A fish's rarity.
enum class FishSortType { COMMON, RARE, UNIQUE, LEGEND };
inline constexpr int FISH_SORT_COUNT = 4;

/// A gear's grade. A bait's grade is its fish's rarity.
enum class GearGradeType { C, B, A, S };
inline constexpr int GEAR_GRADE_COUNT = 4;

/// What an option of a rod or line improves.
enum class GearOption { WEIGHT = 1, POINT, HP, GOLD, BITE, BIG, SPEED, SONAR };
inline constexpr int GEAR_OPTION_COUNT = 8;

} // namespace tw
