#pragma once

#include "battle/fish/FishStatus.h"
#include "core/kinds/Grades.h"

namespace tw {

namespace FishTypeRate {

/// Draws a rarity. The first fishery holds the rarer fish back until the main quests have come far enough.
FishSortType GetFishType();

} // namespace FishTypeRate

/// Draws the fish of a cast by the equipped bait and gear, and spends the selected bite, big-fish and weight boosters.
FishStatus GetBattleFishStatus(uint16_t fisheryID);

} // namespace tw
