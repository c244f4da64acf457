#pragma once

namespace tw {

/// Whether automatic reeling presses until the fish's next state, by a `draw` from 0 to 99. It takes more care of a
/// beginner's line.
constexpr bool ChooseAutoPress(int playerLevel, float tensionRatio, int draw)
{
    constexpr int LAST_BEGINNER_LEVEL = 9;
    if (playerLevel > LAST_BEGINNER_LEVEL) return tensionRatio < 0.5f ? draw < 70 : draw >= 70;
    return tensionRatio < 0.35f || (tensionRatio < 0.65f && draw < 50);
}

} // namespace tw
