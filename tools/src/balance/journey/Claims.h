#pragma once

namespace tw {

/// Takes every reward that the lobby says is waiting: of quests, stars, fishery levels and missions, and the free pack
/// and box. Packs, level-ups and attendance come by themselves on the way back to the lobby.
void ClaimRewards();

} // namespace tw
