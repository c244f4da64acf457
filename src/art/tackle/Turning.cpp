/*
 * Builds round tackle parts as painted meshes. Part turns an outline about the y axis and colours
 * it, Drum, Winding and Gem hand it outlines of their own, while Hoop places a torus and Around
 * repeats a finished mesh. No state is kept between calls.
 */
#include "art/tackle/Turning.h"

#include "engine/gfx/Shapes.h"

namespace tw::Turning {

int Sides(int sides, float detail)
{
    return std::max(3, int(std::lround(float(sides) * detail)));
}

MeshData Part(std::initializer_list<Vec2> profile, Color color, int sides)
{
    return Shapes::Lathe(profile, sides).Paint(color);
}

MeshData Drum(float radius, float from, float to, Color color, int sides)
{
    // A quarter of the lesser of radius and height, so the two chamfers take at most half the
    // height: radius 2 over a height of 1 gives 0.25.
    const float chamfer = std::min(radius, to - from) * 0.25f;
    const float inner = radius - chamfer;
    return Part({{0, from}, {inner, from}, {radius, from + chamfer}, {radius, to - chamfer}, {inner, to}, {0, to}},
                color, sides);
}

MeshData Hoop(float radius, float thickness, float y, Color color, int sides, int wireSides)
{
    return Shapes::Torus(radius, thickness, sides, wireSides).Place({0, y, 0}).Paint(color);
}

MeshData Winding(float radius, float from, float to, int turns, Color first, Color second, int sides)
{
    const float pitch = (to - from) / float(turns);
    MeshData mesh;
    for (int i = 0; i < turns; ++i) {
        const float y = from + pitch * float(i);
        // Ten turns over a height of 1 at radius 1 have a pitch of 0.1 and grooves at 0.97.
        const float groove = radius - pitch * 0.3f;
        mesh.Append(Part({{groove, y}, {radius, y + pitch / 2}, {groove, y + pitch}}, i % 2 ? second : first, sides));
    }
    return mesh;
}

MeshData Gem(float radius, Color color)
{
    const Color fire = Lerp(color, Color::WHITE, 0.45f) * 1.3f;
    MeshData gem = Part({{radius, 0}, {radius * 0.55f, radius * 0.55f}}, color * 1.2f, 6);
    return gem.Append(Part({{radius * 0.55f, radius * 0.55f}, {0, radius * 0.6f}}, fire, 6));
}

MeshData Around(const MeshData& part, int count)
{
    MeshData mesh;
    // Four copies stand at 0, 90, 180 and 270 degrees, so the last never falls on the first.
    for (int i = 0; i < count; ++i) mesh.Append(MeshData(part).Place({}, {0, 360.0f * float(i) / float(count), 0}));
    return mesh;
}

} // namespace tw::Turning
