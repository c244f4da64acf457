#pragma once

#include "art/fish/FishRecipe.h"

namespace tw {

/// A smooth curve through points that never overshoots them.
class ProfileCurve {
public:
    /// The places must rise, and there must be two at the least.
    ProfileCurve(std::vector<float> places, std::vector<float> values);

    /// A curve from 0 to 1 through evenly spaced values.
    static ProfileCurve Even(const std::vector<float>& values);

    float operator()(float place) const;

private:
    std::vector<float> places;
    std::vector<float> values;
    std::vector<float> slopes;
};

/// The surface of a fish's trunk, with the snout at the origin and the root of the tail at z = -1. It describes the
/// right side; the left is its mirror image.
class FishBody {
public:
    /// The body cut across at one place along its length.
    struct Section {
        float along;
        float centre;
        float halfHeight;
        float halfWidth;
    };

    explicit FishBody(const BodyRecipe& recipe);

    Section At(float along) const;

    /// The point at a turn around the section, which runs from 0 on the back to 1 on the belly.
    Vec3 Point(const Section& section, float turn) const;

    Vec3 Surface(float along, float level) const { return Point(At(along), TurnOf(level)); }
    Vec3 Normal(float along, float level) const;

    /// Levels are even steps of height as seen from the side, except on a ray, which is seen from above.
    float TurnOf(float level) const;
    float LevelOf(float turn) const;

    bool Winged() const { return wings > 0; }
    float HalfSpan() const { return halfSpan; }

private:
    ProfileCurve back;
    ProfileCurve belly;
    ProfileCurve width;
    float keel;
    float wings;
    float wingSweep;
    float coil;
    float halfSpan;
};

} // namespace tw
