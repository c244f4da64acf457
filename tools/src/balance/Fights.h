#pragma once

#include <string>
#include <vector>

namespace tw {

/// The points in a player's progress at which fights are measured.
std::vector<std::string> FightStageNames();

/// Prints a row for each stage, bot and rarity, from that many fights. An empty `onlyStage` takes every stage.
void MeasureFights(int fights, std::string_view onlyStage);

} // namespace tw
