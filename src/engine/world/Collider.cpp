/*
 * Finds the box under a pointer press and tells its listeners when the press starts and ends. Each
 * collider's Update runs Pick over the active ones and reacts only if it is itself the nearest, so
 * a box behind another stays silent.
 */
#include "engine/world/Collider.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Input.h"

#include <limits>

namespace tw {

TW_BEHAVIOUR(Collider, Behaviour)
{
    TW_FIELDS(center, size, onPress);
}

void Collider::Update()
{
    if (Input::PointerWentDown() && !Input::PressIsOnUI()) {
        const Camera* camera = Camera::Main();
        pressed = camera && Pick(*camera, Input::PointerPosition()) == this;
        if (pressed) onPress(true);
    }
    if (!Input::PointerHeld() && std::exchange(pressed, false)) onPress(false);
}

Collider* Collider::Pick(const Camera& camera, Vec2 screen)
{
    const Ray ray = camera.ScreenToRay(screen);
    Collider* nearest = nullptr;
    // Hits at or beyond the far plane do not count.
    float limit = camera.farClip;
    for (Collider* collider : Active()) {
        const std::optional<float> distance = camera.Sees(collider->GetNode()) ? collider->Hit(ray) : std::nullopt;
        if (!distance || *distance >= limit) continue;
        nearest = collider;
        limit = *distance;
    }
    return nearest;
}

std::optional<float> Collider::Hit(const Ray& ray) const
{
    const Mat4 toWorld = GetNode().WorldMatrix();
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
    // Left unnormalised so that distances stay in world units: at a scale of 2 the direction has
    // length 0.5, and 5 local units ahead gives 10.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);

    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        // From -5 with direction 1 and size 2, middle is 5 and reach 1, so the ray is between
        // these faces from 4 to 6.
        const float middle = -origin[axis] / direction[axis];
        const float reach = std::abs(half / direction[axis]);
        enter = std::max(enter, middle - reach);
        leave = std::min(leave, middle + reach);
    }
    return enter <= leave ? std::optional(enter) : std::nullopt;
}

} // namespace tw
