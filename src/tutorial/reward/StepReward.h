#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Claims a step's gift, takes it into the player's record and shows it. `onEnd` runs when its popup has closed, or
/// at once for a gift that was paid before.
void SendGuideStepReward(int32_t reward_idx, Action onEnd, Action onRefused);

} // namespace tw
