#pragma once

#include "engine/motion/Clip.h"

namespace tw {

/// Shows one clip after another on their properties. What a clip has changed and the next leaves alone goes back to
/// the value that it had before, and the change from clip to clip can be blended.
class Pose {
public:
    /// The clip must outlive its showing.
    void Begin(const Clip& clip);

    /// Shows the clip at that time, mixed with what showed before it: wholly so at a `weight` of 0, not at all at 1.
    void Show(float time, float weight);

private:
    struct Channel {
        Property property;
        /// Before any clip had it.
        Vec4 rest;
        /// When the present clip began.
        Vec4 start;
        /// None while it goes back to rest.
        const Track* track = nullptr;
    };

    std::vector<Channel> channels;
    int revision = 0;
};

} // namespace tw
