#pragma once

#include "engine/gfx/Mesh.h"

#include <span>

/// Building blocks for models: white, with normals and texture coordinates, around the origin.
namespace tw::Shapes {

/// A sheet through the points that `at` gives for u and v from 0 to 1. Its front is the side from which u runs to the
/// right and v upwards. Edges that meet are shaded as one.
MeshData Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& at);

/// The profile of (radius, y) points, bottom to top, turned about the y axis. Repeat a point for a sharp edge.
MeshData Lathe(std::span<const Vec2> profile, int sides = 16);

/// An open tube along at least two points. `radius` is asked for each point, from 0 at the first to 1 at the last.
MeshData Tube(std::span<const Vec3> path, const std::function<float(float)>& radius, int sides = 8);
MeshData Tube(std::span<const Vec3> path, float radius, int sides = 8);

/// A ring about the y axis.
MeshData Torus(float radius, float thickness, int segments = 24, int sides = 8);

MeshData Sphere(float radius, int sides = 16);
MeshData Box(Vec3 size);

/// A rectangle in the xy plane that faces -z.
MeshData Quad(Vec2 size);

} // namespace tw::Shapes
