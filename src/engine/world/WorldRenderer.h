#pragma once

#include "engine/gfx/RenderTarget.h"

#include <optional>

namespace tw {

/// Draws the world for a frame. Keep one for the life of the window.
class WorldRenderer {
public:
    /// Below 1, the world is drawn that much smaller and then stretched.
    void SetRenderScale(float value) { scale = value; }

    /// Draws every enabled camera: those with a target there, and the others over the whole of what is bound, which is
    /// cleared to black when there are none. Leave the call out while something opaque covers the screen.
    void Draw();

    /// Lets the cameras on screen draw ahead for the next Draw over what is bound now; see Renderer::DrawAhead. False
    /// if nothing did.
    bool DrawAhead();

private:
    glm::ivec2 PictureSize() const;

    float scale = 1;
    std::optional<RenderTarget> small;
};

} // namespace tw
