/*
 * Builds a reel as three separate meshes, so that the spool and the handle can be turned while the
 * frame stays still. Frame, Spool and Handle each work in units of the side plate's radius, with
 * the axle along y, and HalfWidth keeps them in agreement about where the plates stand. LaidDown
 * then brings each to its final size and direction.
 */
#include "art/tackle/ReelMesh.h"

#include "art/tackle/Turning.h"
#include "engine/gfx/Shapes.h"

// The parts are turned about y with a radius of 1, and then laid on their side.
namespace tw {
namespace {

using namespace Turning;
using enum TackleStyle::Make;

constexpr float RADIUS = 0.03f;
constexpr int SIDES = 18;

float HalfWidth(const TackleStyle& style)
{
    return 0.4f + 0.08f * float(style.make);
}

MeshData LaidDown(MeshData part)
{
    // A quarter turn about z takes +y to -x, which puts the handle on its side, and leaves the
    // foot at +z.
    return part.Place({}, {0, 0, 90}, Vec3(RADIUS));
}

MeshData SidePlate(const TackleStyle& style, float detail)
{
    const Color face = style.make == CANE ? style.grip : style.make == CARBON ? style.body : style.tint;
    MeshData plate = Drum(1, 0, 0.2f, style.make == CARBON ? style.tint : style.metal, SIDES);
    // The rim and the face keep all their sides at a low detail; the boss in the middle gives some
    // up.
    plate.Append(Part({{0.86f, 0.19f}, {0.76f, 0.32f}, {0.4f, 0.39f}, {0, 0.4f}}, face, SIDES));
    plate.Append(Drum(0.24f, 0.35f, 0.5f, style.metal, Sides(10, detail)));
    const MeshData stud =
        style.make == ROYAL ? Gem(0.14f, style.accent) : Gem(0.08f, style.make == CARBON ? style.accent : style.metal);
    return plate.Append(Around(MeshData(stud).Place({0.58f, 0.35f, 0}), style.make >= CARBON ? 8 : 4));
}

MeshData Frame(const TackleStyle& style, float detail)
{
    const float half = HalfWidth(style);
    MeshData frame = SidePlate(style, detail).Place({0, half, 0});
    // The far plate is a copy of the near one, turned half round. This has to come before the
    // pillars and the foot, or they would be doubled too.
    frame.Append(MeshData(frame).Place({}, {180, 0, 0}));
    // Each pillar is 0.88 from the axle: within the plate's rim at 1, and clear of the winding at
    // 0.72.
    frame.Append(Around(Drum(0.08f, -half, half, style.metal, Sides(6, detail)).Place({0.62f, 0, 0.62f}), 4));
    return frame.Append(Shapes::Box({1.5f, half * 1.2f, 0.34f}).Place({0, 0, 1}).Paint(style.metal));
}

MeshData Spool(const TackleStyle& style, float detail)
{
    const float half = HalfWidth(style);
    MeshData spool = Winding(0.72f, -half, half, 9, style.line, style.line * 0.86f, Sides(12, detail));
    // Without a fleck here and there, a round spool would not be seen to turn.
    for (Vertex& vertex : spool.vertices)
        if (std::sin(vertex.uv.x * 4 * PI + vertex.position.y * 7) > 0.6f) vertex.color = Color::WHITE;
    return spool;
}

MeshData Handle(const TackleStyle& style, float detail)
{
    constexpr float ARM = 1.15f;
    // The outer end of the plate's boss, which SidePlate ends 0.5 above the plate's base.
    const float hub = HalfWidth(style) + 0.5f;
    MeshData crank = Shapes::Box({ARM, 0.08f, 0.2f}).Place({ARM / 2, hub + 0.22f, 0}).Paint(style.metal);
    MeshData knob =
        Part({{0, 0}, {0.12f, 0}, {0.11f, 0.2f}, {0.25f, 0.42f}, {0.28f, 0.62f}, {0.18f, 0.76f}, {0, 0.78f}},
             style.grip, Sides(10, detail));
    if (style.make >= CARBON) knob.Append(Gem(0.19f, style.tint).Place({0, 0.75f, 0}));
    crank.Append(knob.Place({ARM, hub + 0.16f, 0}));

    // One crank or two opposite ones. The axle is added afterwards, so that it is not repeated
    // with them, and starts 0.05 inside the boss to leave no gap.
    MeshData handle = Around(crank, style.make == GLASS || style.make == CARBON ? 2 : 1);
    handle.Append(Drum(0.16f, hub - 0.05f, hub + 0.34f, style.metal, Sides(8, detail)));
    if (style.make == CANE) return handle;
    const MeshData dragPoint =
        Shapes::Sphere(1, Sides(6, detail)).Place({0.3f, hub + 0.06f, 0}, {}, {0.3f, 0.05f, 0.1f});
    return handle.Append(Around(dragPoint, 5).Paint(style.make == ROYAL ? style.metal : style.accent));
}

} // namespace

ReelMesh::ReelMesh(const TackleStyle& style, float detail)
    : frame(LaidDown(Frame(style, detail))), spool(LaidDown(Spool(style, detail))),
      handle(LaidDown(Handle(style, detail)))
{}

} // namespace tw
