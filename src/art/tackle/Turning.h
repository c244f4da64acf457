#pragma once

#include "engine/gfx/Mesh.h"

/// Round parts about the y axis, of which tackle is made.
namespace tw::Turning {

/// How many sides a round part has at a level of detail: all of them at 1, and never fewer than three.
int Sides(int sides, float detail);

/// The profile of (radius, y) points, bottom to top, in one colour.
MeshData Part(std::initializer_list<Vec2> profile, Color color, int sides = 20);

/// A closed cylinder with chamfered edges.
MeshData Drum(float radius, float from, float to, Color color, int sides = 20);

/// A ring at a height, of wire with that many sides.
MeshData Hoop(float radius, float thickness, float y, Color color, int sides = 20, int wireSides = 5);

/// A cylinder of line wound in turns that alternate between two colours.
MeshData Winding(float radius, float from, float to, int turns, Color first, Color second, int sides = 20);

/// A cut stone on the xz plane, its table upwards.
MeshData Gem(float radius, Color color);

/// That many copies, evenly spread about the axis.
MeshData Around(const MeshData& part, int count);

} // namespace tw::Turning
