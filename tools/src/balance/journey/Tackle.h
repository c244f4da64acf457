#pragma once

namespace tw {

struct Goal;

/// Looking after the current fishery's baits, rods and lines. Each function leaves from the lobby and returns to it.
namespace Tackle {

/// Raises by a level each bait that the pieces and the gold allow. The goal's comes first.
void UpgradeBaits(const Goal& goal);

/// Upgrades the goal's rod or line and those in hand, and takes up any that is stronger.
void ImproveGear(const Goal& goal);

/// Puts the goal's bait on the hook, and selects the boosters that help with it.
void Rig(const Goal& goal);

} // namespace Tackle

} // namespace tw
