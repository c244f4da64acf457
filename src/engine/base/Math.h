#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <numbers>

// Space is left-handed: x right, y up, z away from the player. Angles are in degrees.
namespace tw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float GRAVITY = -9.81f;

constexpr float Clamp01(float value)
{
    return std::clamp(value, 0.0f, 1.0f);
}

/// The value at fraction `t` of the way from `from` to `to`, with `t` held to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const T& to, float t)
{
    return from + (to - from) * Clamp01(t);
}

/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

/// `value` moved by at most `step` towards `target`, never past it.
constexpr float MoveTowards(float value, float target, float step)
{
    return value < target ? std::min(value + step, target) : std::max(value - step, target);
}

/// The rotation by roll (z), then pitch (x), then yaw (y). A positive pitch looks down, a positive yaw right.
Quat FromEuler(Vec3 degrees);

/// The angles that FromEuler would take, each in [0, 360).
Vec3 ToEuler(Quat rotation);

/// The rotation that turns +z to `forward`.
Quat LookRotation(Vec3 forward, Vec3 up = {0, 1, 0});

/// An upright rectangle, y up.
struct Rect {
    Vec2 min;
    Vec2 max;

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Grown(float by) const { return {min - by, max + by}; }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane onto itself: the images of the two unit vectors and of the origin.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0, 0};

    Vec2 Apply(Vec2 p) const { return origin + x * p.x + y * p.y; }

    /// The upright rectangle around the image of `rect`.
    Rect Bounds(const Rect& rect) const;

    Affine operator*(const Affine& inner) const
    {
        return {x * inner.x.x + y * inner.x.y, x * inner.y.x + y * inner.y.y, Apply(inner.origin)};
    }
};

} // namespace tw
