#pragma once

#include "engine/scene/Node.h"

namespace tw {

/// Dangles its node from another on a string, with its up axis along the string. Disable it to let go.
class Pendulum : public Behaviour {
public:
    static void Declare(Binder<Pendulum>& bind);

    /// Starts at rest, straight below the anchor.
    void HangFrom(Node* node);

    float length = 1;
    /// How fast a swing dies down, per second.
    float damping = 1.5f;

private:
    void OnEnable() override { HangFrom(anchor.Get()); }
    void Update() override;

    Ref<Node> anchor;
    Vec3 bob;
    Vec3 velocity;
};

} // namespace tw
