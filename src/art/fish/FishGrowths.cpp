/*
 * Models what sticks out of a fish's trunk, one function for a kind of growth, chosen by
 * BuildGrowth. The functions take their root from the body's surface and build upon it with a
 * tube, a surface, a sphere or loose triangles. Growths in the middle have the x of their root set
 * to 0. Colour comes from the vertices, whose texture coordinates all point into the white field,
 * and their alpha tells how far they may flutter. Strand and Plain write both, so they must run
 * after the shape is made.
 */
#include "art/fish/FishGrowths.h"

#include "art/fish/FishAtlas.h"
#include "engine/gfx/Shapes.h"

namespace tw {
namespace {

constexpr float GLOW = 2.2f;

/// How finely the thin and round growths are modelled. On a rough fish they are a few pixels across, too few to show
/// their facets or the bend between two points of a strand.
struct Rounding {
    bool rough;

    int StrandPoints() const { return rough ? 5 : 9; }

    /// Of a strand, a spike or a ball that has `sides` on a finer fish.
    int Sides(int sides) const { return rough ? std::max(3, sides * 3 / 5) : sides; }
};

/// A tube along the curve from `a` to `c` that is drawn towards `b`, and that flutters more towards its end.
MeshData Strand(const Rounding& rounding, Vec3 a, Vec3 b, Vec3 c, Vec2 radii, Color color, float flutter, int sides = 5)
{
    const int points = rounding.StrandPoints();
    std::vector<Vec3> path;
    for (int i = 0; i < points; ++i) {
        const float t = float(i) / float(points - 1);
        // Mixing the two mixes gives a quadratic Bézier curve. It starts at a and ends at c but
        // passes b at a distance: halfway it lies at a quarter of a, half of b and a quarter of c.
        path.push_back(glm::mix(glm::mix(a, b, t), glm::mix(b, c, t), t));
    }
    MeshData mesh = Shapes::Tube(path, [&](float t) { return Lerp(radii.x, radii.y, t); }, rounding.Sides(sides));
    for (Vertex& vertex : mesh.vertices) {
        // The tube's uv.y, which runs along the strand, must be read before the next line
        // overwrites it. Its square holds the root still and leaves most of the movement to the
        // end.
        vertex.color = color.WithAlpha(flutter * vertex.uv.y * vertex.uv.y);
        vertex.uv = FishAtlas::WHITE.Center();
    }
    return mesh;
}

float Along(const GrowthRecipe& row, int index)
{
    // Takes the middle of the index's slot, so nothing stands on the ends of the row: 4 growths
    // from 0.2 to 1 begin at 0.3 and lie 0.2 apart.
    return Lerp(row.from, row.to, (float(index) + 0.5f) / float(row.count));
}

/// A spear; or a blunt paddle, if it is much broader than high.
MeshData Bill(const GrowthRecipe& bill, const FishBody& body)
{
    const Vec3 root = body.Surface(bill.from, bill.level) * Vec3(0, 1, 1);
    const bool blade = bill.thickness.x > 2.5f * bill.thickness.y;
    const auto girth = [&](float t) {
        // Both shapes start at full girth and close to nothing at t = 1. The blade stays broad
        // until shortly before its end, while the spear tapers all the way.
        return blade ? std::sqrt(1 - std::pow(t, 8.0f)) : std::pow(1 - t, 1.1f) * 0.9f + 0.1f * (1 - t * t * t);
    };
    MeshData mesh = Shapes::Surface(4, 10, [&](float u, float v) {
        // Crowds the rings towards the tip, where the blade rounds off: halfway through them t is
        // already 0.71.
        const float t = std::sin(v * PI / 2);
        // Half a circle is enough, since the half fish is mirrored later. The clamp keeps 1 - t
        // from falling below zero, where the power would not be a number.
        const Vec2 around = Vec2(std::sin(u * PI), std::cos(u * PI)) * bill.thickness * girth(Clamp01(t));
        // The root lies bill.from behind the snout, so adding that makes bill.size the length that
        // shows in front of it.
        return root + Vec3(around, (bill.size + bill.from) * t);
    });
    return Plain(mesh, bill.color);
}

MeshData Barbel(const GrowthRecipe& barbel, const FishBody& body, const Rounding& rounding)
{
    const Vec3 root = body.Surface(barbel.from, barbel.level);
    const float droop = glm::radians(barbel.droop);
    const Vec3 bend = root + Vec3(0.4f, 0.1f - 0.55f * std::sin(droop), 0.2f) * barbel.size;
    // A droop of 0 trails straight back and one of 90 degrees hangs straight down. The bend lies
    // further forward than the root, so the strand first swings out and ahead.
    const Vec3 tip = root + Vec3(0.5f, -std::sin(droop) * 0.85f, -std::cos(droop) * 0.85f) * barbel.size;
    return Strand(rounding, root, bend, tip, {barbel.thickness.x, barbel.thickness.x * 0.3f}, barbel.color,
                  barbel.size);
}

MeshData Finlets(const GrowthRecipe& row, const FishBody& body)
{
    const float pitch = (row.to - row.from) / float(row.count);
    MeshData mesh;
    for (int i = 0; i < row.count; ++i) {
        for (const float level : {0.0f, 1.0f}) {
            const float along = Along(row, i);
            // A finlet's foot covers three quarters of its pitch, which leaves a gap before the
            // next. Its tip reaches back to 0.65 of the pitch, just over the front of the next
            // foot at 0.6.
            const Vec3 front = body.Surface(along - pitch * 0.4f, level);
            const Vec3 rear = body.Surface(along + pitch * 0.35f, level);
            const Vec3 tip = rear + Vec3(0, level == 0 ? row.size : -row.size, -pitch * 0.3f);
            const auto corner = [&](Vec3 point) { return mesh.Add({.position = point, .normal = {1, 0, 0}}); };
            // On the belly the tip points down, which would turn the triangle around. Swapping the
            // last two corners keeps both rows facing right, like the normals they are given.
            const std::array corners{corner(front), corner(level == 0 ? rear : tip), corner(level == 0 ? tip : rear)};
            mesh.AddTriangle(corners[0], corners[1], corners[2]);
        }
    }
    return Plain(mesh, row.color);
}

MeshData Scutes(const GrowthRecipe& row, const FishBody& body, const Rounding& rounding)
{
    MeshData mesh;
    for (int i = 0; i < row.count; ++i) {
        const float along = Along(row, i);
        // The plates shrink towards the tail: halfway along they have 0.8 of their size.
        const float size = row.size * Lerp(1.0f, 0.6f, along);
        const Vec3 root = body.Surface(along, row.level);
        const Vec3 out = body.Normal(along, row.level);
        // The base is sunk a fifth of the size into the body, so that no gap shows where the skin
        // curves away under it. The tip leans back.
        mesh.Append(
            Spike(root - out * size * 0.2f, root + (out + Vec3(0, 0, -0.5f)) * size, size * 0.9f, rounding.Sides(4)));
    }
    return Plain(mesh, row.color);
}

MeshData Spines(const GrowthRecipe& field, const FishBody& body)
{
    constexpr float GOLDEN_RATIO = 0.618034f;
    MeshData mesh;
    for (int i = 0; i < field.count; ++i) {
        // Steps of the golden ratio scatter the turns without visible rows: 0, 0.62, 0.24, 0.85
        // and so on. They are even as turns, so they have to be converted to the levels that
        // Surface expects.
        const float level = body.LevelOf(glm::fract(float(i) * GOLDEN_RATIO));
        const Vec3 root = body.Surface(Along(field, i), level);
        const Vec3 lean = body.Normal(Along(field, i), level) + Vec3(0, 0, -0.3f);
        mesh.Append(Spike(root, root + lean * field.size, field.thickness.x));
    }
    return Plain(mesh, field.color);
}

/// A stalk from the brow, or from the chin, with a glowing bulb.
MeshData Lure(const GrowthRecipe& lure, const FishBody& body, const Rounding& rounding)
{
    // Levels count from the back down, so the upper half sends the stalk up and the lower half
    // sends it down.
    const float up = lure.level < 0.5f ? 1 : -1;
    const Vec3 root = body.Surface(lure.from, lure.level) * Vec3(0, 1, 1);
    const Vec3 tip = root + Vec3(0, 0.35f * up, 0.85f) * lure.size;
    const Vec3 bend = root + Vec3(0, 0.95f * up, 0.35f) * lure.size;
    return Strand(rounding, root, bend, tip, {0.006f, 0.003f}, lure.color * 0.45f, 0)
        .Append(Plain(Shapes::Sphere(lure.thickness.x, rounding.Sides(10)).Place(tip), lure.color * GLOW));
}

MeshData Hammer(const GrowthRecipe& hammer, const FishBody& body)
{
    const Vec3 end = HammerEnd(hammer, body);
    const MeshData wing = Shapes::Surface(10, 8, [&](float u, float v) {
        // The first seven of the eight steps run out to the end. The last stays there while the
        // girth drops to 0, which closes the wing with a flat cap.
        const float out = std::min(v * 8 / 7, 1.0f);
        // Thickest in the middle at 1.25, thinnest three quarters of the way out, and 0.95 at the
        // end, where the eye sits.
        const float girth = v < 1 ? 1.25f - out * 0.9f + out * out * 0.6f : 0;
        const Vec2 around = Vec2(std::cos(u * 2 * PI), std::sin(u * 2 * PI)) * hammer.thickness * girth;
        return Vec3(end.x * out, end.y + around.y, end.z + hammer.size * 0.2f * (1 - out * out) + around.x);
    });
    return Plain(wing, hammer.color);
}

MeshData Whip(const GrowthRecipe& whip, const FishBody& body, const Rounding& rounding)
{
    const Vec3 root = body.Surface(whip.from, whip.level) * Vec3(0, 1, 1);
    const Vec3 tip = root + Vec3(0, -std::sin(glm::radians(whip.droop)), -1) * whip.size;
    // The bend lies straight behind the root, so the whip leaves the body level and droops only
    // further on.
    const Vec3 bend = root + Vec3(0, 0, -whip.size / 2);
    return Strand(rounding, root, bend, tip, {whip.thickness.x, 0.002f}, whip.color, whip.size * 0.5f, 6);
}

MeshData Horns(const GrowthRecipe& horn, const FishBody& body, const Rounding& rounding)
{
    const Vec3 root = body.Surface(horn.from, horn.level);
    const Vec3 tip =
        root + Vec3(-0.1f, -std::sin(glm::radians(horn.droop)), std::cos(glm::radians(horn.droop))) * horn.size;
    const Vec3 bend = glm::mix(root, tip, 0.6f) + Vec3(horn.size * 0.25f, 0, 0);
    // Starts three tenths of the horn's length inside the head, so its open end stays hidden. Here
    // a droop of 0 points forwards, unlike that of a barbel.
    return Strand(rounding, root - (tip - root) * 0.3f, bend, tip, {horn.thickness.x, 0.002f}, horn.color, 0, 7);
}

MeshData Nose(const GrowthRecipe& nose, const FishBody& body, const Rounding& rounding)
{
    const Vec3 centre = body.Surface(nose.from, nose.level) * Vec3(0, 1, 1);
    return Plain(Shapes::Sphere(1, rounding.Sides(14)).Place(centre, {55, 0, 0}, {nose.thickness, nose.size}),
                 nose.color);
}

} // namespace

MeshData BuildGrowth(const GrowthRecipe& growth, const FishBody& body, FishDetail detail)
{
    // Relies on the details being declared from the finest to the coarsest.
    const Rounding rounding{detail >= FishDetail::ROUGH};
    switch (growth.kind) {
    case GrowthKind::BILL: return Bill(growth, body);
    case GrowthKind::BARBEL: return Barbel(growth, body, rounding);
    case GrowthKind::FINLETS: return Finlets(growth, body);
    case GrowthKind::SCUTES: return Scutes(growth, body, rounding);
    case GrowthKind::SPINES: return detail == FishDetail::FINE ? Spines(growth, body) : MeshData{};
    case GrowthKind::LURE: return Lure(growth, body, rounding);
    case GrowthKind::HAMMER: return Hammer(growth, body);
    case GrowthKind::WHIP: return Whip(growth, body, rounding);
    case GrowthKind::NOSE: return Nose(growth, body, rounding);
    case GrowthKind::HORNS: return Horns(growth, body, rounding);
    }
    return {};
}

Vec3 HammerEnd(const GrowthRecipe& hammer, const FishBody& body)
{
    return {hammer.size, body.At(hammer.from).centre, -hammer.from};
}

MeshData Spike(Vec3 root, Vec3 tip, float radius, int sides)
{
    // The radius ends at 0.02 of its full size and not at 0, so the last ring keeps an extent.
    return Shapes::Tube(std::array{root, tip}, [radius](float t) { return radius * (1.02f - t); }, sides);
}

MeshData Plain(MeshData mesh, Color color)
{
    // Alpha 0 keeps the whole mesh from fluttering by itself.
    for (Vertex& vertex : mesh.vertices) vertex.uv = FishAtlas::WHITE.Center();
    return mesh.Paint(color.WithAlpha(0));
}

} // namespace tw
