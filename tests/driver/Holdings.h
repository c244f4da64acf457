#pragma once

#include <set>
#include <string>

namespace tw {

/// What the running game believes that the player owns: a line for each balance, piece of gear and equipped set.
/// Rival coins are left out, since a login does not tell them.
std::set<std::string> Holdings();

} // namespace tw
