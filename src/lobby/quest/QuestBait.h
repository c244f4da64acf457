#pragma once

#include "engine/scene/Object.h"

#include <memory>

namespace tw {

class EncInvenBaitEx;
struct ServerQuestDailyData;
struct ServerQuestMainData;

/// Which bait serves a quest, and getting it onto the hook.
namespace QuestBait {

/// The bait of the quest's fish or the best one for its rarity; the fishery's own while the player owns no such bait.
/// Null for a quest that asks for no catch.
std::shared_ptr<EncInvenBaitEx> For(const ServerQuestMainData& quest);
std::shared_ptr<EncInvenBaitEx> For(const ServerQuestDailyData& quest);

/// Calls back once the bait is on the hook: at once if it is there already, and never if the server refuses.
void Equip(const EncInvenBaitEx& bait, Action onEquipped);

} // namespace QuestBait

} // namespace tw
