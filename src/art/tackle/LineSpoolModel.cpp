/*
 * Makes the mesh and material of a spool of line from the tackle style of one line id. Awake
 * passes the stored id to SetLine, and a later SetLine replaces both. Build works with the spool's
 * axis along y and the label on +y: it burnishes one cheek, doubles it for the far side, adds the
 * winding and the loose end, and only then tips the whole spool over.
 */
#include "art/tackle/LineSpoolModel.h"

#include "art/tackle/Turning.h"
#include "engine/gfx/Shapes.h"
#include "engine/markup/Binder.h"
#include "engine/world/LineRenderer.h"

namespace tw {
namespace {

using namespace Turning;
using enum TackleStyle::Make;

constexpr int SIDES = 48;
constexpr float HALF_WIDTH = 0.23f;
constexpr float FACE = HALF_WIDTH + 0.05f;
constexpr float LINE_RADIUS = 0.53f;
constexpr Color HOLE = Color::FromHex(0x10141C);

MeshData Label(float inner, float outer, Color color, float lift = 0.004f)
{
    return Part({{outer, FACE + lift}, {inner, FACE + lift}}, color, SIDES);
}

/// Flat ovals in a circle on the face.
MeshData Petals(int count, float radius, Vec2 size, float slant, Color color)
{
    // Centred on the face, so that half of its thickness stands out.
    const MeshData petal = Shapes::Sphere(1, 12).Place({radius, FACE, 0}, {0, slant, 0}, {size.x, 0.025f, size.y});
    return Around(petal, count).Paint(color);
}

MeshData Face(const TackleStyle& style)
{
    MeshData face = Hoop(0.1f, 0.03f, FACE, style.metal).Append(Label(0, 0.1f, HOLE, 0.008f));
    switch (style.make) {
    case CANE: return face.Append(Label(0.24f, 0.4f, style.tint)).Append(Label(0.42f, 0.44f, style.accent));
    case GLASS:
        face.Append(Label(0.1f, 0.44f, Color::WHITE)).Append(Hoop(0.45f, 0.016f, FACE, style.metal, SIDES));
        return face.Append(Petals(3, 0.27f, {0.16f, 0.06f}, 55, style.tint));
    case CARBON:
        face.Append(Hoop(0.585f, 0.03f, FACE - 0.01f, style.tint, SIDES))
            .Append(Petals(8, 0.34f, {0.19f, 0.04f}, 32, style.tint));
        return face.Append(Hoop(0.17f, 0.018f, FACE, style.accent, SIDES));
    case ROYAL:
        face.Append(Hoop(0.58f, 0.045f, FACE - 0.01f, style.metal, SIDES)).Append(Label(0.1f, 0.55f, style.grip));
        face.Append(Petals(8, 0.3f, {0.19f, 0.055f}, 0, style.metal))
            .Append(Hoop(0.17f, 0.03f, FACE + 0.02f, style.metal));
        // The petals start on the x axis and are 45 degrees apart. The angle of (0.42, 0.174) is
        // 22.5 degrees, so each gem falls midway between two of them.
        face.Append(Around(Gem(0.05f, style.accent).Place({0.42f, FACE + 0.005f, 0.174f}), 8));
        return face.Append(Gem(0.17f, style.tint).Place({0, FACE + 0.03f, 0}));
    }
    return face;
}

/// A flat face takes the light evenly, so the fans of light on a turned surface are painted on.
void Burnish(MeshData& cheek)
{
    for (Vertex& vertex : cheek.vertices) {
        // Doubling the angle gives two bright and two dark fans in a full circle: the factor below
        // is 0.83 at 45 degrees and 1.13 at 135.
        const float fan = std::sin(2 * std::atan2(vertex.position.z, vertex.position.x));
        vertex.color = (vertex.color * (0.98f - 0.15f * fan)).WithAlpha(1);
    }
}

MeshData LooseEnd(Color color)
{
    // Starts on the winding, 0.53 from the axis, and ends 0.82 from it, beyond the cheek's rim at
    // 0.6.
    constexpr Vec3 CURL[] = {
        {0, 0, -LINE_RADIUS}, {-0.35f, 0, -0.6f}, {-0.66f, -0.05f, -0.56f}, {-0.74f, -0.1f, -0.36f}};
    std::vector<Vec3> path;
    for (int i = 0; i <= 16; ++i) path.push_back(SplinePoint(CURL, float(i) / 16));
    return Shapes::Tube(path, 0.012f, 6).Paint(color);
}

} // namespace

TW_BEHAVIOUR(LineSpoolModel, Behaviour)
{
    TW_FIELDS(lineID);
}

MeshData LineSpoolModel::Build(const TackleStyle& style)
{
    MeshData cheek =
        Drum(0.6f, HALF_WIDTH, FACE, style.make == ROYAL ? style.metal : style.body, SIDES).Append(Face(style));
    // Comes after the label is added and before the line is, so the fans cross the label but leave
    // the line plain.
    Burnish(cheek);
    MeshData spool = MeshData(cheek).Place({}, {180, 0, 0}).Append(cheek);
    const Color second = style.make >= CARBON ? style.accent : style.line;
    spool.Append(Winding(LINE_RADIUS, -HALF_WIDTH, HALF_WIDTH, 15, style.line, second, SIDES));
    return spool.Append(LooseEnd(style.line)).Place({}, {-90, 0, 0}).Place({}, {12, -36, 0});
}

void LineSpoolModel::SetLine(uint32_t lineId)
{
    lineID = lineId;
    const TackleStyle& style = TackleStyle::Of(lineId);
    // The builder holds its own copy of the style, so it does not depend on the table that `Of`
    // refers into.
    mesh = std::make_shared<Mesh>([style] { return Build(style); });
    material = style.Finish();
}

} // namespace tw
