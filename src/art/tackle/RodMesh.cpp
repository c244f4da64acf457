/*
 * Builds a straight rod as one mesh, and bends such a mesh under a load. Blank, Grip and Ring
 * place their parts by height along y, and BlankRadius and RingRadius give them all the same
 * taper. RodCurve turns a load into a chain of joints from the end of the grip to the tip, and
 * then moves points by their height on the straight rod. Everything at or below the end of the
 * grip stays where it is.
 */
#include "art/tackle/RodMesh.h"

#include "art/tackle/Turning.h"
#include "engine/gfx/Shapes.h"

namespace tw {
namespace {

using namespace Turning;
using enum TackleStyle::Make;

constexpr float GRIP_END = 0.125f;
constexpr std::array RING_PLACES{0.27f, 0.41f, 0.53f, 0.63f, 0.71f, 0.775f, RodMesh::TIP};
constexpr float FULL_BEND = glm::radians(105.0f);
constexpr int SIDES = 8;

float Taper(float y)
{
    return InverseLerp(GRIP_END, RodMesh::TIP, y);
}

float BlankRadius(float y)
{
    return Lerp(0.0072f, 0.0021f, Taper(y));
}

float RingRadius(float y)
{
    // The places of the rings end at the tip, so the base of the power does not fall below 0. The
    // radius is about 0.0104 at the first ring and 0.0036 at the last.
    return Lerp(0.0036f, 0.0135f, std::pow(1 - Taper(y), 1.6f));
}

Vec3 RingCentre(float y)
{
    // Leaves a gap of 0.35 of the ring's radius between the ring and the blank.
    return {0, y, -BlankRadius(y) - RingRadius(y) * 1.35f};
}

/// A binding of thread or a ferrule around the blank.
MeshData Band(float y, float length, Color color, float detail, float swell = 1.22f)
{
    // The ends lie at 0.9 of the blank's radius, under its surface, so no open edge shows.
    const float radius = BlankRadius(y);
    return Part({{radius * 0.9f, y - length / 2},
                 {radius * swell, y - length * 0.4f},
                 {radius * swell, y + length * 0.4f},
                 {radius * 0.9f, y + length / 2}},
                color, Sides(SIDES, detail));
}

MeshData Spiral(float from, float to, float turns, float thickness, Color color, float detail)
{
    // The count includes both ends: at 8 points a turn, 4 turns make 33. There must be at least
    // two, because the loop divides by one less than the count. Negative turns wind the other way.
    const int points = int(std::abs(turns) * float(Sides(8, detail))) + 1;
    std::vector<Vec3> path;
    for (int i = 0; i < points; ++i) {
        const float t = float(i) / float(points - 1);
        const float y = Lerp(from, to, t);
        path.emplace_back(std::cos(t * turns * 2 * PI) * BlankRadius(y), y,
                          std::sin(t * turns * 2 * PI) * BlankRadius(y));
    }
    return Shapes::Tube(path, thickness, 3).Paint(color);
}

MeshData Blank(const TackleStyle& style, float detail)
{
    // One straight piece is enough inside the grip, which does not bend. Above it the blank needs
    // many rings of vertices, since a curve can only show where there are vertices to move.
    std::vector<Vec2> profile{{BlankRadius(0), RodMesh::BUTT}};
    for (int i = 0; i <= 28; ++i) {
        const float y = Lerp(GRIP_END, RodMesh::TIP, float(i) / 28);
        profile.emplace_back(BlankRadius(y), y);
    }
    MeshData blank = Shapes::Lathe(profile, Sides(SIDES, detail)).Paint(style.body);
    switch (style.make) {
    case CANE:
        for (const float y : {0.17f, 0.225f, 0.335f, 0.47f, 0.58f, 0.67f})
            blank.Append(Band(y, 0.008f, style.grip, detail, 1.35f));
        return blank;
    case GLASS:
        return blank.Append(Band(0.15f, 0.03f, Color::WHITE, detail)).Append(Band(0.34f, 0.025f, style.metal, detail));
    case CARBON:
        blank.Append(Spiral(GRIP_END, 0.255f, 4, 0.0016f, style.tint, detail))
            .Append(Spiral(GRIP_END, 0.255f, -4, 0.0016f, style.accent, detail));
        return blank.Append(Band(-0.095f, 0.02f, style.accent, detail)).Append(Band(0.34f, 0.04f, style.tint, detail));
    case ROYAL: return blank.Append(Spiral(GRIP_END, 0.62f, 11, 0.0015f, style.metal, detail));
    }
    return blank;
}

MeshData Handle(float from, float to, Color color)
{
    const float length = to - from;
    return Part({{0, from},
                 {0.0105f, from},
                 {0.0128f, from + length * 0.12f},
                 {0.0142f, from + length * 0.45f},
                 {0.0122f, to - length * 0.1f},
                 {0.009f, to},
                 {0, to}},
                color, 12);
}

MeshData Grip(const TackleStyle& style)
{
    constexpr float SEAT = 0.036f;
    constexpr float BUTT = RodMesh::BUTT;
    MeshData grip = Drum(0.0108f, -SEAT, SEAT, style.make == CANE ? style.grip : style.tint, 12);
    for (const float y : {-SEAT, SEAT - 0.008f}) grip.Append(Drum(0.0134f, y, y + 0.008f, style.metal, 12));
    grip.Append(Drum(0.0145f, BUTT, BUTT + 0.012f, style.metal, 12));
    grip.Append(Part({{0.0112f, GRIP_END - 0.004f}, {0.0105f, GRIP_END + 0.003f}, {0.007f, GRIP_END + 0.014f}},
                     style.metal, 12));

    if (style.make == CANE)
        return grip.Append(Winding(0.0125f, BUTT, -SEAT, 14, style.tint, style.accent, SIDES))
            .Append(Winding(0.0115f, SEAT, GRIP_END, 9, style.tint, style.tint, SIDES));
    grip.Append(Handle(SEAT, GRIP_END, style.grip));
    // The gap between these two pieces, from -0.125 to -0.07, bares the blank and the band that
    // Blank puts at -0.095.
    if (style.make == CARBON)
        return grip.Append(Handle(BUTT, -0.125f, style.grip)).Append(Handle(-0.07f, -SEAT, style.grip));
    grip.Append(Handle(BUTT, -SEAT, style.grip));
    if (style.make == GLASS) return grip;

    // Only ROYAL gets this far; the other makes have returned above.
    for (const float y : {-0.13f, -0.1f, -0.07f, 0.065f, 0.095f})
        grip.Append(Hoop(0.0136f, 0.0016f, y, style.metal, 12));
    grip.Append(Gem(0.017f, style.tint).Place({0, BUTT, 0}, {180, 0, 0}, {1, 2, 1}));
    const MeshData leaf =
        Shapes::Sphere(1, 6).Place({0.013f, GRIP_END + 0.016f, 0}, {0, 0, -24}, {0.003f, 0.02f, 0.005f});
    return grip.Append(Around(leaf, 4).Paint(style.metal));
}

MeshData Ring(float y, const TackleStyle& style, float detail)
{
    const Vec3 centre = RingCentre(y);
    const float radius = RingRadius(y);
    const float wire = 0.0008f + radius * 0.08f;
    MeshData ring = Hoop(radius, wire, 0, style.metal, Sides(10, detail), Sides(5, detail)).Place(centre, {-14, 0, 0});
    // Slightly inside the blank, so that the legs grow out of it. As 0.8 and 0.6 are the sides of
    // a triangle with a hypotenuse of 1, each leg ends one radius from the ring's centre, on the
    // side towards the blank.
    const Vec3 foot(0, y - radius * 1.5f, -BlankRadius(y) * 0.8f);
    for (const float side : {-0.8f, 0.8f})
        ring.Append(
            Shapes::Tube(std::array{foot, centre + Vec3(side, 0, 0.6f) * radius}, wire * 0.7f, 3).Paint(style.metal));

    const float length = 0.01f + radius * 1.6f;
    ring.Append(Band(foot.y, length, style.make == GLASS ? style.accent : style.tint, detail));
    if (style.make >= CARBON) ring.Append(Band(foot.y - length * 0.6f, 0.005f, style.accent, detail, 1.3f));
    return ring;
}

} // namespace

MeshData RodMesh::Build(const TackleStyle& style, float detail)
{
    MeshData rod = Blank(style, detail).Append(Grip(style));
    for (const float y : RING_PLACES) rod.Append(Ring(y, style, detail));

    std::vector<Vec3> thread = Rings();
    // The line starts 0.015 from the reel's middle, hidden in the winding, whose radius is 0.72 *
    // 0.03 = 0.0216. As part of the rod's mesh, it bends with the rod.
    thread.insert(thread.begin(), REEL + Vec3(0, 0, -0.015f));
    return rod.Append(Shapes::Tube(thread, 0.0005f, 3).Paint(style.line));
}

std::vector<Vec3> RodMesh::Rings()
{
    std::vector<Vec3> rings;
    for (const float y : RING_PLACES) rings.push_back(RingCentre(y));
    return rings;
}

RodCurve::RodCurve(Vec2 load)
{
    const float amount = glm::length(load);
    // Turning about this axis tips +y towards the load. With no load the angles are all 0 and any
    // axis will do, but dividing by the length would not.
    const Vec3 axis = amount > 0 ? Vec3(load.y, 0, -load.x) / amount : Vec3(1, 0, 0);
    const float step = (RodMesh::TIP - GRIP_END) / float(joints.size() - 1);
    Vec3 position(0, GRIP_END, 0);
    for (size_t i = 0; i < joints.size(); ++i) {
        const float t = float(i) / float(joints.size() - 1);
        // The factor on FULL_BEND runs from 0 at the grip to 1 at the tip. Halfway it is 0.5 *
        // (0.15 + 0.5 * 1.175) = 0.37, so a full load turns the middle by 39 degrees and the tip
        // by 105.
        joints[i] = {position, glm::angleAxis(amount * FULL_BEND * t * (0.15f + t * (1.5f - 0.65f * t)), axis)};
        // Steps of equal length along the turned direction keep the rod's length the same however
        // far it bends.
        position += joints[i].rotation * Vec3(0, step, 0);
    }
}

RodCurve::Joint RodCurve::At(float y) const
{
    if (y <= GRIP_END) return {{0, y, 0}, joints.front().rotation};
    const float place = (y - GRIP_END) / (RodMesh::TIP - GRIP_END) * float(joints.size() - 1);
    // At the tip `place` is 32, the last joint. Stopping at 31 keeps i + 1 inside the array, and t
    // is then 1.
    const size_t i = std::min(size_t(place), joints.size() - 2);
    const float t = place - float(i);
    // Neighbouring joints differ by less than 5 degrees at full load, so a plain blend of the
    // quaternions stays very close to unit length.
    return {glm::mix(joints[i].position, joints[i + 1].position, t),
            joints[i].rotation * (1 - t) + joints[i + 1].rotation * t};
}

Vec3 RodCurve::Bend(Vec3 point) const
{
    return At(point.y).Carry(point);
}

void RodCurve::Bend(const MeshData& straight, MeshData& bent) const
{
    // Both meshes must have the same vertices in the same order. Reading from the straight one
    // each time keeps errors from adding up, but the skipped vertices keep whatever `bent` already
    // holds.
    for (size_t i = 0; i < straight.vertices.size(); ++i) {
        const Vertex& vertex = straight.vertices[i];
        if (vertex.position.y <= GRIP_END) continue;
        const Joint joint = At(vertex.position.y);
        bent.vertices[i].position = joint.Carry(vertex.position);
        bent.vertices[i].normal = joint.rotation * vertex.normal;
    }
}

} // namespace tw
