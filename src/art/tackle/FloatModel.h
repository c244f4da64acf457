#pragma once

#include "engine/world/MeshRenderer.h"

namespace tw {

/// A float with a spoon and a hook below it. Its waterline is at the origin, its top at y = 0.5 and the hook at -0.8.
class FloatModel : public MeshRenderer {
public:
    static void Declare(Binder<FloatModel>& bind);

    /// The child "LineAnchor" at its top, where the line is tied.
    Node& LineAnchor();

private:
    void Awake() override;
};

} // namespace tw
