#pragma once

#include "art/scenery/MapRecipe.h"

namespace tw {

/// The ground of one landform, around an origin below the eye. A place on it is given by two fractions: from its left
/// end to its right, and from its near shore to its far one.
class Terrain {
public:
    /// A `detail` of 1 is fine enough for the full screen.
    Terrain(const Landform& land, float detail);

    /// A vertex's uv is its place. Its colour holds the sunlight that reaches it (red), how open it lies to the sky
    /// (green) and its fraction of the land's height (blue).
    const MeshData& Ground() const { return ground; }

    /// The vertex that would lie at that place.
    Vertex At(Vec2 place) const;

    /// The height of the ground, or of the water where there is none.
    float HeightAt(float bearing, float distance) const;

    void CastShadows(Vec3 toSun);

private:
    Vec3 Footprint(Vec2 place) const;
    float Relief(Vec2 place, Vec3 footprint) const;
    float Summit(float across) const;
    const Vertex& Corner(int column, int row) const;
    void ShadeHollows();

    const Landform& land;
    int columns;
    int rows;
    MeshData ground;
};

} // namespace tw
