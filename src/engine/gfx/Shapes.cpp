/*
 * Builds meshes by bending a grid: Surface samples a function of u and v, and the round shapes
 * pass it one that wraps the grid about an axis, a ring or a path. Surface computes the normals
 * and smooths edges that meet; Lathe and Sphere then replace some or all of them. Shapes whose
 * rows may shrink to a point have the empty triangles removed, and Box is put together from six
 * Quads.
 */
#include "engine/gfx/Shapes.h"

#include <array>

namespace tw::Shapes {

namespace {
constexpr float SAME_PLACE = 1e-5f;

/// Gives the two vertices one normal if they lie on each other.
void Weld(Vertex& a, Vertex& b)
{
    const Vec3 sum = a.normal + b.normal;
    // Opposite normals add up to nearly nothing, which cannot be normalised, so they are left as
    // they are.
    if (glm::distance(a.position, b.position) < SAME_PLACE && glm::length(sum) > SAME_PLACE)
        a.normal = b.normal = glm::normalize(sum);
}

size_t IndexAt(float fraction, size_t count)
{
    // Turns a grid fraction back into its row. Rounding matters as the fraction is inexact: with 4
    // points, 1/3 times 3 may fall just below 1 and must still give 1.
    return size_t(std::lround(fraction * float(count - 1)));
}

Vec2 OnCircle(float turns)
{
    return {std::cos(turns * 2 * PI), std::sin(turns * 2 * PI)};
}

/// Leaves out the triangles that have two corners in one place, as where a profile meets the axis or at a sphere's
/// poles. They cover no pixel, but a software renderer pays for each as for any other.
MeshData DropCollapsed(MeshData mesh)
{
    std::vector<uint32_t> kept;
    kept.reserve(mesh.indices.size());
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::array corners{mesh.indices[i], mesh.indices[i + 1], mesh.indices[i + 2]};
        const auto apart = [&](uint32_t a, uint32_t b) {
            return glm::distance(mesh.vertices[a].position, mesh.vertices[b].position) >= SAME_PLACE;
        };
        if (apart(corners[0], corners[1]) && apart(corners[1], corners[2]) && apart(corners[2], corners[0]))
            kept.insert(kept.end(), corners.begin(), corners.end());
    }
    mesh.indices = std::move(kept);
    return mesh;
}
} // namespace

MeshData Surface(int columns, int rows, const std::function<Vec3(float u, float v)>& at)
{
    MeshData mesh;
    const auto index = [columns](int column, int row) { return uint32_t(row * (columns + 1) + column); };
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec2 uv(float(column) / float(columns), float(row) / float(rows));
            mesh.Add({.position = at(uv.x, uv.y), .uv = uv});
            if (row > 0 && column > 0)
                mesh.AddQuad(index(column - 1, row - 1), index(column - 1, row), index(column, row),
                             index(column, row - 1));
        }
    }
    mesh.RecalculateNormals();
    for (int row = 0; row <= rows; ++row) Weld(mesh.vertices[index(0, row)], mesh.vertices[index(columns, row)]);
    // Where both pairs of edges meet, as on a torus, this second pass leaves all four vertices at
    // the shared corner with one normal.
    for (int column = 0; column <= columns; ++column)
        Weld(mesh.vertices[index(column, 0)], mesh.vertices[index(column, rows)]);
    return mesh;
}

MeshData Lathe(std::span<const Vec2> profile, int sides)
{
    MeshData mesh = Surface(sides, int(profile.size()) - 1, [&](float u, float v) {
        const Vec2 point = profile[IndexAt(v, profile.size())];
        const Vec2 around = OnCircle(u) * point.x;
        return Vec3(around.x, point.y, around.y);
    });
    for (Vertex& vertex : mesh.vertices) {
        // Vertices on the axis share a place but not a normal, so they are set straight down in
        // the first half of the profile's rows and straight up from the middle on.
        const bool onAxis = profile[IndexAt(vertex.uv.y, profile.size())].x < SAME_PLACE;
        if (onAxis) vertex.normal = {0, vertex.uv.y < 0.5f ? -1 : 1, 0};
    }
    return DropCollapsed(std::move(mesh));
}

MeshData Tube(std::span<const Vec3> path, const std::function<float(float)>& radius, int sides)
{
    // Each ring takes its "up" from the one before, so that the tube does not twist.
    std::vector<Quat> rings;
    Vec3 up(0, 1, 0);
    for (size_t i = 0; i < path.size(); ++i) {
        // The direction runs from the point before to the point after, held at the ends: of 3
        // points, the first uses p1 - p0, the second p2 - p0 and the last p2 - p1.
        rings.push_back(LookRotation(path[std::min(i + 1, path.size() - 1)] - path[i > 0 ? i - 1 : 0], up));
        up = rings.back() * Vec3(0, 1, 0);
    }
    return DropCollapsed(Surface(sides, int(path.size()) - 1, [&](float u, float v) {
        // Going round by -u keeps the front of the sheet on the outside.
        const size_t i = IndexAt(v, path.size());
        return path[i] + rings[i] * Vec3(OnCircle(-u) * radius(v), 0);
    }));
}

MeshData Tube(std::span<const Vec3> path, float radius, int sides)
{
    return Tube(path, [radius](float) { return radius; }, sides);
}

MeshData Torus(float radius, float thickness, int segments, int sides)
{
    return Surface(segments, sides, [&](float u, float v) {
        const Vec2 section = OnCircle(v) * thickness;
        const Vec2 around = OnCircle(u) * (radius + section.x);
        return Vec3(around.x, section.y, around.y);
    });
}

MeshData Sphere(float radius, int sides)
{
    MeshData mesh = Surface(sides, std::max(sides / 2, 2), [radius](float u, float v) {
        // v covers half a turn: 0 gives -0.25, the bottom pole, 0.5 the equator and 1 the top
        // pole.
        const Vec2 latitude = OnCircle(v / 2 - 0.25f) * radius;
        const Vec2 around = OnCircle(u) * latitude.x;
        return Vec3(around.x, latitude.y, around.y);
    });
    for (Vertex& vertex : mesh.vertices) vertex.normal = vertex.position / radius;
    return DropCollapsed(std::move(mesh));
}

MeshData Box(Vec3 size)
{
    MeshData mesh;
    // Each unit quad is moved half a unit the way it faces, then turned to its side. The faces
    // share no vertices, so the edges stay sharp; the final scaling puts the corners at plus and
    // minus half of the size.
    for (const Vec3& turn : {Vec3(0, 0, 0), {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0}})
        mesh.Append(Quad({1, 1}).Place({0, 0, -0.5f}).Place({}, turn));
    return mesh.Place({}, {}, size);
}

MeshData Quad(Vec2 size)
{
    return Surface(1, 1, [size](float u, float v) { return Vec3((Vec2(u, v) - 0.5f) * size, 0); });
}

} // namespace tw::Shapes
