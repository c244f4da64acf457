#pragma once

#include "engine/paint/Painter.h"
#include "engine/world/WorldRenderer.h"

namespace tw {

/// Draws the scene into the window: the world, unless a screen hides it, and the UI over it. It needs the window's
/// context for as long as it lives, and must go before the game does.
class Display {
public:
    /// Spreads the making of new pictures over several frames, so that no screen opens with a stall.
    void KeepFramesShort();

    /// False when the scene is between two and a picture would show neither, so that the window should keep showing
    /// the last one.
    bool Draw();

    /// The sprites that the last frame left out, since their pictures were not made yet.
    std::vector<std::string> SpritesAwaited() const { return painter.SpritesAwaited(); }

private:
    Painter painter;
    WorldRenderer world;
};

} // namespace tw
