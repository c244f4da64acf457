#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>

namespace tw {

/// What the running game believes that the player owns: a line for each balance, piece of gear and equipped set.
/// Rival coins are left out, since a login does not tell them. With `fisheries`, only their gear and sets.
std::set<std::string> Holdings(const std::optional<std::set<uint16_t>>& fisheries = std::nullopt);

/// The fisheries of the game's last list of gear. A fishery that a new level opens gets its starter gear on the
/// server at once, but the game lists it only with the next list, which entering a fishery or logging in brings.
std::set<uint16_t> ListedFisheries();

} // namespace tw
