#pragma once

#include "core/kinds/Rewards.h"
#include "engine/scene/Object.h"
#include "net/Reply.h"

namespace tw {

/// The end of a successful claim: takes all of the reply's totals and opens the reward popup. When that closes, a card
/// pack among the rewards opens and `onShown` runs.
void ReceiveRewards(const Reply& reply, const RewardPkgData& rewards, Action onShown = {});

} // namespace tw
