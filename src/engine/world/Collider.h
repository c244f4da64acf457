#pragma once

#include "engine/markup/Event.h"
#include "engine/world/Camera.h"

namespace tw {

/// A box in its node's space that a tap can find.
class Collider : public Behaviour, public Roster<Collider> {
public:
    static void Declare(Binder<Collider>& bind);

    /// The nearest enabled collider that the camera shows at that screen point, if any.
    static Collider* Pick(const Camera& camera, Vec2 screen);

    /// How far along the ray it is first met: 0 from inside, and nothing on a miss.
    std::optional<float> Hit(const Ray& ray) const;

    Vec3 center;
    Vec3 size{1};

    /// True when a press that no widget took lands on it, as the main camera shows it; false when that press ends.
    Event<bool> onPress;

private:
    void Update() override;
    void OnDisable() override { pressed = false; }

    bool pressed = false;
};

} // namespace tw
