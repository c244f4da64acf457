#pragma once

namespace tw {

/// Playing the box-stacking game as a player would. The game must be open or on its way.
namespace Stacking {

/// Waits until the crane swings over that place, measured from the stand, taps, and waits until the box has landed.
void DropAt(float x);

/// Drops a box beside the stand, and waits until the reward can be claimed.
void MissAndWaitForReward();

} // namespace Stacking

} // namespace tw
