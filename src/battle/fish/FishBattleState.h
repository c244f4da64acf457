#pragma once

namespace tw {

/// What the hooked fish is doing. CRAZY is a bolt to one side, and STUN follows a jump that the player has answered.
enum class FishBattleState { NONE = -1, CRAZY, RAGE, NORMAL, JUMP, STUN };
inline constexpr int FISH_STATE_COUNT = 5;

} // namespace tw
