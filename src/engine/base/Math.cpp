/*
 * Converts between Euler angles, quaternions and facing directions, and finds the box around a
 * transformed rectangle. FromEuler and ToEuler must change together, as ToEuler reads the angles
 * from the matrix entries that FromEuler's order of turns produces.
 */
#include "engine/base/Math.h"

#include <cmath>

namespace tw {

namespace {
constexpr float TINY = 1e-6f;

float WrapDegrees(float radians)
{
    const float degrees = glm::degrees(radians);
    const float wrapped = degrees < 0 ? degrees + 360 : degrees;
    // A tiny negative angle plus 360 rounds to 360 itself, which is outside the range.
    return wrapped >= 360 ? 0 : wrapped;
}
} // namespace

Quat FromEuler(Vec3 degrees)
{
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, Vec3(0, 1, 0)) * glm::angleAxis(angle.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angle.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation)
{
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the entry just past 1, where asin gives NaN.
    const float pitch = std::asin(std::clamp(-m[2].y, -1.0f, 1.0f));
    // Looking straight up or down, yaw and roll are the same turn; all of it is given to the yaw.
    if (std::abs(m[2].y) > 1 - TINY) return {WrapDegrees(pitch), WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {WrapDegrees(pitch), WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat LookRotation(Vec3 forward, Vec3 up)
{
    if (glm::length(forward) < TINY) return {};
    const Vec3 z = glm::normalize(forward);
    Vec3 x = glm::cross(up, z);
    // With `forward` along `up` the product vanishes, so another vector is crossed: for z = (0, 1,
    // 0) that is (1, 0, 0), giving x = (0, 0, 1).
    if (glm::length(x) < TINY) x = glm::cross(Vec3(z.y, z.z, -z.x), z);
    x = glm::normalize(x);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Rect Affine::Bounds(const Rect& rect) const
{
    const Vec2 center = Apply(rect.Center());
    // Absolute values keep the axes from cancelling out: a 4 by 2 rectangle after a quarter turn
    // has a half size of (1, 2).
    const Vec2 half = (glm::abs(x) * rect.Size().x + glm::abs(y) * rect.Size().y) * 0.5f;
    return {center - half, center + half};
}

} // namespace tw
