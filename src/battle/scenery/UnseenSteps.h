#pragma once

#include "engine/world/Camera.h"

#include <functional>

namespace tw {

/// For what moves the water only for a camera to show: a physics step is left out while nobody looks through the
/// camera, as behind the aquarium, and made up in the frame that it comes back on, before that frame is drawn.
class UnseenSteps {
public:
    /// Each physics step. Without a camera, the step always runs.
    void Step(const Camera* camera, const std::function<void()>& step)
    {
        stale = camera && !camera->IsActiveAndEnabled();
        if (!stale) step();
    }

    /// Each frame, after its routines.
    void CatchUp(const Camera* camera, const std::function<void()>& step)
    {
        if (stale && camera && camera->IsActiveAndEnabled()) Step(camera, step);
    }

private:
    bool stale = false;
};

} // namespace tw
