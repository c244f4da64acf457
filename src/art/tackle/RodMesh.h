#pragma once

#include "art/tackle/TackleStyle.h"
#include "engine/gfx/Mesh.h"

#include <array>

namespace tw {

/// A straight rod along y, 1 long, with the reel's seat at the origin and the rings on its -z side.
namespace RodMesh {

inline constexpr float BUTT = -0.17f;
inline constexpr float TIP = 0.83f;

/// Where the middle of the reel is.
inline constexpr Vec3 REEL{0, 0, -0.043f};

/// With the line threaded from the reel to the tip. Below a `detail` of 1, round parts have fewer sides, for a rod
/// that is seen small.
MeshData Build(const TackleStyle& style, float detail = 1);

/// The middle of each ring, from the reel outwards; the line leaves the rod at the last.
std::vector<Vec3> Rings();

} // namespace RodMesh

/// The curve of a loaded rod: stiff at the grip and ever softer towards the tip.
class RodCurve {
public:
    /// Towards +x and towards +z; a length of 1 is a rod at its limit.
    explicit RodCurve(Vec2 load);

    /// Where a point of the straight rod goes.
    Vec3 Bend(Vec3 point) const;

    /// Sets the vertices of `bent`, which is a copy of `straight`.
    void Bend(const MeshData& straight, MeshData& bent) const;

private:
    struct Joint {
        Vec3 position;
        Quat rotation;

        /// Where a point of the straight rod at the joint's height goes.
        Vec3 Carry(Vec3 point) const { return position + rotation * Vec3(point.x, 0, point.z); }
    };

    Joint At(float y) const;

    std::array<Joint, 33> joints;
};

} // namespace tw
