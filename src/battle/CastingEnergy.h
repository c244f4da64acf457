#pragma once

namespace tw {

/// Whether the player has the energy for a cast. If not, the store offers some.
bool CheckCastingEnergy();

} // namespace tw
