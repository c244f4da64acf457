/*
 * Builds a whole fish as one triangle mesh. Builder makes the right half, which is two strips of
 * skin that part at the lips, then the mouth, the eyes and the growths, and mirrors it; the fins
 * follow, as they make both of their sides themselves. The number of steps follows from the detail
 * through Steps. Build then centres the result and scales it to a length of 1, and takes the
 * mouth's point along. Shapes come with uv running from 0 to 1, which several methods read once
 * more before replacing it with places in the atlas.
 */
#include "art/fish/FishMesh.h"

#include "art/fish/FinSheet.h"
#include "art/fish/FishAtlas.h"
#include "art/fish/FishGrowths.h"
#include "engine/gfx/Shapes.h"

namespace tw {
namespace {

constexpr Color RIGID = Color::WHITE.WithAlpha(0);
constexpr Color THROAT = Color::FromHex(0x5A2229, 0);
constexpr Color TOOTH = Color::FromHex(0xFFFBEA, 0);

MeshData Mirrored(MeshData mesh)
{
    return mesh.Place({}, {}, {-1, 1, 1});
}

MeshData Reversed(MeshData mesh)
{
    // Reversing the whole list turns around the corners of the triangles as well as their order,
    // so they face the other way. The normals have to follow.
    std::ranges::reverse(mesh.indices);
    for (Vertex& vertex : mesh.vertices) vertex.normal = -vertex.normal;
    return mesh;
}

/// Builds the right half of a fish and mirrors it.
class Builder {
public:
    // Members are set up in the order of their declaration, so mouth and body must stay declared
    // before lipTurn, which reads both. The skin of a mouth that does not open is parted halfway
    // around.
    Builder(const FishRecipe& recipe, FishDetail detail)
        : recipe(recipe), mouth(recipe.mouth), body(recipe.body), detail(detail), fine(detail == FishDetail::FINE),
          coarseness(1 + int(detail)), lipTurn(mouth.Opens() ? body.TurnOf(mouth.level) : 0.5f)
    {}

    MeshData Build() const
    {
        MeshData half = Skin(0, lipTurn).Append(Skin(lipTurn, 1));
        if (mouth.Opens()) half.Append(Mouth());
        half.Append(Eyes());
        for (const GrowthRecipe& growth : recipe.growths) half.Append(BuildGrowth(growth, body, detail));

        // The half is mirrored before the fins are added, or those in the middle would be doubled.
        // Pairs come last, so that with alpha blending they are drawn over the body and the other
        // fins.
        MeshData whole = Mirrored(half).Append(half);
        for (const bool paired : {false, true})
            for (size_t i = 0; i < recipe.fins.size(); ++i)
                if ((recipe.fins[i].place == FinPlace::FLANK) == paired) whole.Append(Fin(i));
        return whole;
    }

    // The middle of the opening: on the fish's midline, and half of the way that the lower jaw has
    // dropped.
    Vec3 MouthPoint() const { return body.Surface(mouth.from, mouth.level) * Vec3(0, 1, 1) + JawShift(0) * 0.5f; }

private:
    // Rounds up, so at least one step is left: with a coarseness of 3, 22 steps become 8 and 4
    // become 2.
    int Steps(int whenFine) const { return (whenFine + coarseness - 1) / coarseness; }

    /// A fin of one row of steps no longer bends where it flutters.
    static int LeastTwo(int steps) { return std::max(steps, 2); }

    /// A body that carries more than a whole wave keeps a rough fish's steps from head to tail, since fewer would bend
    /// it at corners.
    int StepsAlong() const
    {
        constexpr int FINE_STEPS = 32;
        const int along = recipe.swim.waves > 1 ? std::min(coarseness, 1 + int(FishDetail::ROUGH)) : coarseness;
        return (FINE_STEPS + along - 1) / along;
    }

    Vec3 JawShift(float along) const
    {
        // The shift is whole at the snout and fades to nothing at mouth.to, so the two strips of
        // skin meet again at the corner of the mouth and stay together behind it.
        const float share = mouth.Opens() ? Clamp01(1 - along / mouth.to) : 0;
        return Vec3(0, -mouth.gape, mouth.jut) * share;
    }

    Vec3 Lip(float along, bool lower) const
    {
        return body.Point(body.At(along), lipTurn) + (lower ? JawShift(along) : Vec3(0));
    }

    /// The strip between two turns. Its rings crowd towards the head, where the shape changes fastest.
    MeshData Skin(float fromTurn, float toTurn) const
    {
        // Halfway through the rings the place is only 0.29 of the length. The second value is a
        // turn and not a level.
        const auto place = [&](Vec2 uv) { return Vec2(std::pow(uv.x, 1.8f), Lerp(fromTurn, toTurn, uv.y)); };
        const int rows = Steps(int(std::ceil((toTurn - fromTurn) * (body.Winged() ? 20.0f : 13.0f))));
        MeshData mesh = Shapes::Surface(StepsAlong(), rows, [&](float u, float v) {
            const Vec2 at = place({u, v});
            const Vec3 point = body.Point(body.At(at.x), at.y) + (fromTurn > 0 ? JawShift(at.x) : Vec3(0));
            // The last ring is pressed onto the middle, which closes the body at the tail.
            return u < 1 ? point : point * Vec3(0, 1, 1);
        });
        for (Vertex& vertex : mesh.vertices) {
            const Vec2 at = place(vertex.uv);
            // Normal takes a level, so the turn is converted back. The uv must still be the one
            // from Surface here, since place works on it.
            vertex.normal = body.Normal(at.x, body.LevelOf(at.y));
            vertex.uv = FishAtlas::At(FishAtlas::SKIN, at);
        }
        return mesh.Paint(RIGID);
    }

    /// The palate, the tongue and the cheek between them, with the lips and teeth.
    MeshData Mouth() const
    {
        constexpr float CHEEK_FROM = 0.4f;
        MeshData inside = Shapes::Surface(2, 1, [&](float u, float v) {
            const float along = mouth.to * Lerp(CHEEK_FROM, 1.0f, u);
            // The cheek starts on the midline and widens to 0.9 of the skin's width, so it stays
            // inside the head. At its far end both lips are the same point and it closes.
            return glm::mix(Lip(along, false), Lip(along, true), v) * Vec3(u * 0.9f, 1, 1);
        });
        MeshData mesh;
        for (const bool lower : {false, true}) {
            const MeshData floor = Shapes::Surface(
                Steps(5), 1, [&](float u, float v) { return Lip(mouth.to * u * u, lower) * Vec3(v, 1, 1); });
            // The palate has to face down and the tongue up, though both are made by the same
            // function, so one of them is turned around.
            inside.Append(lower ? floor : Reversed(floor));
            if (fine && mouth.lips > 0) mesh.Append(LipRoll(lower));
            if (fine && mouth.teeth > 0) mesh.Append(Teeth(lower));
        }
        return mesh.Append(Plain(inside, THROAT));
    }

    MeshData LipRoll(bool lower) const
    {
        constexpr int POINTS = 7;
        std::vector<Vec3> path;
        // Squaring crowds the points towards the front, as in the floor of the mouth, so the roll
        // follows the same lip.
        for (int i = 0; i < POINTS; ++i) path.push_back(Lip(mouth.to * std::pow(float(i) / (POINTS - 1), 2.0f), lower));
        // Thins to 0.15 of the lips' radius at the corner. The ball covers the open end at the
        // front.
        MeshData roll = Shapes::Tube(path, [&](float t) { return mouth.lips * (1 - t * t * t * 0.85f); }, 6);
        roll.Append(Shapes::Sphere(mouth.lips, 6).Place(path.front()));
        // The whole roll takes its colour from one spot of the skin, a little above the lip line
        // for the upper lip and below it for the lower.
        const Vec2 uv = FishAtlas::At(FishAtlas::SKIN, {mouth.to * 0.4f, lipTurn + (lower ? 0.07f : -0.07f)});
        for (Vertex& vertex : roll.vertices) vertex.uv = uv;
        return roll.Paint(RIGID);
    }

    MeshData Teeth(bool lower) const
    {
        // A mouth of 0.13 with teeth of 0.02 has room for 6. Tiny teeth stop at 9 and huge ones
        // still come to 3.
        const int count = std::clamp(int(mouth.to / mouth.teeth), 3, 9);
        MeshData teeth;
        for (int i = 0; i < count; ++i) {
            // The different offsets make the rows interlock: of 6 teeth the first lower one stands
            // at 0.025, the first upper one at 0.075 and the second lower one at 0.15. The factor
            // of 0.75 keeps them out of the corner.
            const float share = (float(i) + (lower ? 0.2f : 0.6f)) / float(count) * 0.75f;
            // Teeth shorten towards the corner and by turns. The part added for the lips makes up
            // for what the roll hides.
            const float length = mouth.teeth * (1 - share * 0.6f) * (i % 2 ? 0.7f : 1) + mouth.lips * 0.7f;
            const Vec3 root = Lip(mouth.to * share, lower) * Vec3(0.9f, 1, 1);
            teeth.Append(Spike(root, root + Vec3(0, lower ? length : -length, 0), std::min(length * 0.25f, 0.005f)));
        }
        return Plain(teeth, TOOTH);
    }

    MeshData Eyes() const
    {
        const EyeRecipe& eye = recipe.eye;
        const auto hammer = std::ranges::find(recipe.growths, GrowthKind::HAMMER, &GrowthRecipe::kind);
        // On a hammer the eye sits at its end, whatever place the recipe's eye gives. Only the
        // first hammer counts.
        if (hammer != recipe.growths.end()) return Eye(HammerEnd(*hammer, body), {1, 0, 0});

        const auto onSkin = [&](float along, float level) {
            return Eye(body.Surface(along, level), body.Normal(along, level));
        };
        MeshData eyes = onSkin(eye.at, eye.level);
        // The second eye lies a little further back and at less than half the level, so nearer to
        // the back.
        if (eye.paired) eyes.Append(onSkin(eye.at + eye.size * 0.55f, eye.level * 0.45f));
        return eyes;
    }

    MeshData Eye(Vec3 centre, Vec3 facing) const
    {
        constexpr float BULGE = 0.5f;
        const float radius = recipe.eye.size / 2;
        // Turned somewhat to the side, so that an eye on a sloping part of the head does not
        // follow the slope entirely.
        const Quat turn = LookRotation(glm::normalize(facing + Vec3(0.4f, 0, 0)));
        // uv.x runs around the eye, and uv.y from its middle (0) to its rim (1).
        const auto dome = [](Vec2 uv) {
            const float ring = uv.y * PI / 2;
            return Vec3(Vec2(std::cos(uv.x * 2 * PI), std::sin(uv.x * 2 * PI)) * std::sin(ring), std::cos(ring));
        };
        MeshData mesh = Shapes::Surface(Steps(14), Steps(4), [&](float u, float v) {
            return centre + turn * (dome({u, v}) * Vec3(1, 1, BULGE) * radius);
        });
        for (Vertex& vertex : mesh.vertices) {
            const Vec3 point = dome(vertex.uv);
            vertex.normal = turn * glm::normalize(point + Vec3(0, 0, 0.4f));
            // Lays the eye flat on its field as seen from the front: the dome's -1 to 1 becomes 0
            // to 1.
            vertex.uv = FishAtlas::At(FishAtlas::EYE, Vec2(point) * 0.5f + 0.5f);
        }
        return mesh.Paint(RIGID);
    }

    MeshData Fin(size_t index) const
    {
        const FinRecipe& fin = recipe.fins[index];
        const FinSheet sheet(fin, body);
        const bool paired = fin.place == FinPlace::FLANK;
        const int spans = int(fin.edge.size()) - 1;
        // A whole number of columns for a span puts a column on each point of the edge, so its
        // corners are not cut off: 6 points make 5 spans, and 22 steps become 20 columns. The edge
        // needs two points, or this divides by zero.
        const int columns = spans * std::max(Steps(paired ? 9 : 22) / spans, 1);
        // A fin without rays is a thick one: a size of 0.1 makes it 0.009, against 0.003 for the
        // others.
        const float thickness = fin.rays == 0 ? std::min(fin.size * 0.09f, 0.012f) : 0.003f;

        MeshData mesh;
        for (const float side : {1.0f, -1.0f}) {
            MeshData face = Shapes::Surface(columns, LeastTwo(Steps(4)), [&](float u, float v) {
                // The two faces stand apart at the root and meet at the tip and along the first
                // and the last ray, which closes the fin without a rim.
                return sheet.Point(u, v) + Vec3(side * thickness * (1 - v) * std::sin(u * PI), 0, 0);
            });
            // Which way the sheet comes out depends on the fin, so the normal in its middle
            // decides whether this face must be turned around.
            if (face.vertices[face.vertices.size() / 2].normal.x * side < 0) face = Reversed(face);
            for (Vertex& vertex : face.vertices) {
                // Grows with the square of the way out and with the ray's length, so the root
                // stays fixed to the body. The old uv is needed here and is replaced only at the
                // end of the loop.
                const float freedom = sheet.RayLength(vertex.uv.x) * vertex.uv.y * vertex.uv.y;
                vertex.color = Color::WHITE.WithAlpha(freedom * (fin.rays == 0 ? 0.3f : paired ? 3 : 1));
                vertex.uv = FishAtlas::At(FishAtlas::Fin(recipe, index), vertex.uv);
            }
            mesh.Append(face);
        }
        return paired ? Mirrored(mesh).Append(mesh) : mesh;
    }

    const FishRecipe& recipe;
    const MouthRecipe& mouth;
    FishBody body;
    FishDetail detail;
    bool fine;
    /// How many of the fine version's steps make one of this version's.
    int coarseness;
    float lipTurn;
};

} // namespace

FishMesh FishMesh::Build(const FishRecipe& recipe, FishDetail detail)
{
    const Builder builder(recipe, detail);
    MeshData triangles = builder.Build();
    const Bounds bounds = triangles.Extent();
    const float scale = 1 / bounds.Size().z;
    // The mesh is scaled first and then moved, so the centre has to be scaled too. The mouth's
    // point goes through the same steps. The length counts fins and growths: 1.25 from end to end
    // gives a scale of 0.8.
    triangles.Place(-bounds.Center() * scale, {}, Vec3(scale));
    return {std::move(triangles), (builder.MouthPoint() - bounds.Center()) * scale};
}

} // namespace tw
