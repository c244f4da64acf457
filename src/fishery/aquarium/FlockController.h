#pragma once

#include "engine/scene/Node.h"

namespace tw {

class FishModel;

/// Swims a kept fish from one end of the tank to the other, where it shows its flank, and around its siblings.
class FlockController : public Behaviour {
public:
    static void Declare(Binder<FlockController>& bind);

    /// Puts it somewhere in the tank, with a body that fades in.
    void Release(uint16_t fishId, float length);

    /// How quickly it turns: small fish are nimble.
    float damping = 1;

private:
    void Update() override;
    void ChooseWaypoint();
    Vec3 Avoidance() const;
    void Steer(Vec3 wanted, float seconds);

    /// How far from its parent's origin it swims, each way.
    Vec3 area;

    /// The range of its cruising speed, in units a second.
    Vec2 speed;

    Ref<FishModel> model;
    Vec3 waypoint{0};
    float length = 0;
    float cruise = 0;
    float pace = 0;

    /// Its sign is the way round by which it heads for a waypoint behind it.
    float turnSide = 1;

    /// Radians, and radians a second.
    float yaw = 0;
    float pitch = 0;
    float yawRate = 0;
};

} // namespace tw
