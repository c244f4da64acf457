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

    void Draw();

    /// Once the frame that Draw made is shown, draws ahead what a later one's world will show, if this one showed the
    /// world (see Renderer::DrawAhead).
    void DrawAhead();

private:
    Painter painter;
    WorldRenderer world;
    bool showedWorld = false;
    /// Whether something was drawn ahead since the last Draw, which a software renderer may still be painting.
    bool drewAhead = false;
};

} // namespace tw
