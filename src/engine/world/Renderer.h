#pragma once

#include "engine/gfx/Draw.h"
#include "engine/scene/Node.h"
#include "engine/world/Roster.h"

namespace tw {

/// Something that cameras see. Below a widget it is no part of the world, and only a ModelView shows it.
class Renderer : public Behaviour, public Roster<Renderer> {
public:
    /// Draws them in the order of their queues; translucent ones from far to near.
    static void DrawAll(const std::vector<Renderer*>& renderers, const Viewpoint& viewpoint);

    /// One of Material's queues.
    virtual int Queue() const = 0;
    virtual void Draw(const Viewpoint& viewpoint) = 0;

    /// Draws into targets of its own what the next Draw from `viewpoint` will show, before the picture of `size`
    /// pixels is begun. A software renderer paints that while the game gathers the rest of the frame, and so Draw
    /// does not wait for it. False if it drew nothing.
    virtual bool DrawAhead(const Viewpoint& /*viewpoint*/, glm::ivec2 /*size*/) { return false; }

    /// For a camera that keeps a still picture (Camera::keepsStill): 0 if it must be drawn in every frame; otherwise
    /// it changes so slowly with time that the picture takes it afresh only every this many frames, or never if it is
    /// negative. Whatever else changes its look must call LookChanged.
    int redrawEvery = 0;

    /// Has every camera that keeps a still picture take it anew.
    static void LookChanged();
    /// How many times LookChanged was called.
    static long LookChanges();
};

} // namespace tw
