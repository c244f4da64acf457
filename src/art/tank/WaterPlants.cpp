#include "art/tank/WaterPlants.h"

#include "art/scenery/Noise.h"
#include "engine/gfx/Shapes.h"

namespace tw {

namespace {

constexpr Vec3 UP{0, 1, 0};

/// Grass shown at most this tall bends too little for the steps of a taller blade to show. A blade strays from its
/// curve by its height over the square of its steps, so one at most MIDDLE_GRASS tall strays no more with five.
constexpr float SHORT_GRASS = 1.5f;
constexpr float MIDDLE_GRASS = 2.6f;

/// Swords shown at most this tall stand a few dozen pixels high, where their leaves need fewer steps to curve.
constexpr float SMALL_SWORD = 0.8f;

/// A leaf that leaves `root` along `reach` and is pulled aside by `bend` towards its tip.
struct Blade {
    Vec3 root;
    Vec3 reach;
    Vec3 bend;
    float width;
    int segments;

    /// The share of its width by which its edges wave.
    float ruffle = 0;

    Vec3 At(float t) const { return root + reach * t + bend * (t * t); }
};

void AddBlade(MeshData& mesh, const Blade& blade, float facing)
{
    const auto first = uint32_t(mesh.vertices.size());
    for (int i = 0; i <= blade.segments; ++i) {
        const float t = float(i) / float(blade.segments);
        const Vec3 along = glm::normalize(blade.reach + blade.bend * (2 * t));

        // Blades keep their flat side mostly to the viewer, since seen edge on they would flicker.
        const Vec3 across = glm::normalize(glm::cross(along, Vec3(facing, 0.3f, 1)));
        const float half = blade.width * std::sqrt(std::abs(std::sin(PI * (0.06f + 0.94f * t))));
        for (const float side : {-1.0f, 1.0f}) {
            const float wave = 1 + blade.ruffle * std::sin(float(i) * 2.1f + side + facing * 9);
            mesh.Add({blade.At(t) + across * (side * half * wave),
                      glm::normalize(Vec3(facing, 0.5f, -0.6f) + across * (side * 0.7f))});
        }
    }
    for (uint32_t i = first; i + 2 < mesh.vertices.size(); i += 2) mesh.AddQuad(i, i + 1, i + 3, i + 2);
}

Vec3 Level(Scatter& chance)
{
    return chance.Offset() * Vec3(1, 0, 0.6f);
}

/// Blades from one root, which lean out by up to `spread` and droop by up to `droop`.
MeshData Tuft(Scatter& chance, int count, float spread, float droop, Blade shape)
{
    MeshData mesh;
    for (int i = 0; i < count; ++i) {
        const Vec3 out = Level(chance);
        const float length = chance.Between(0.6f, 1);
        shape.root = out * 0.06f;
        shape.reach = (UP + out * (spread * 0.4f)) * length;
        shape.bend = (out * (spread * 0.6f) - UP * (droop * glm::length(out))) * length;
        AddBlade(mesh, shape, chance.Between(-0.7f, 0.7f));
    }
    return mesh;
}

MeshData LeafyStem(Scatter& chance)
{
    constexpr int LEAVES = 24;
    MeshData mesh;
    const Blade stem{{}, UP, Level(chance) * 0.22f, 0.006f, 8};
    AddBlade(mesh, stem, 0);
    for (int i = 1; i <= LEAVES; ++i) {
        const float t = float(i) / LEAVES;
        const Vec3 out = Vec3(i % 2 ? 1 : -1, 0, chance.Between(-0.8f, 0.8f)) * (0.15f - 0.08f * t);
        AddBlade(mesh, {stem.At(t), out + UP * 0.1f, UP * -0.05f, 0.016f, 3}, chance.Between(-0.4f, 0.4f));
    }
    return mesh;
}

/// A limb that forks `forks` more times; `depth` is how far the forks leave the xy plane.
void AddBranch(MeshData& mesh, Scatter& chance, Vec3 root, Vec3 reach, float radius, int forks, float depth)
{
    constexpr float THINNING = 0.76f;
    const Vec3 path[] = {root - reach * 0.08f, root + reach};
    const float tip = forks > 0 ? THINNING : 0.45f;
    mesh.Append(Shapes::Tube(path, [=](float t) { return radius * Lerp(1.0f, tip, t); }, depth > 0 ? 4 : 3));
    if (forks == 0) return;

    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 turn(chance.Between(-depth, depth), 0, side * chance.Between(16, 38));
        const Vec3 next = FromEuler(turn) * reach * chance.Between(0.72f, 0.95f);
        AddBranch(mesh, chance, root + reach, next, radius * THINNING, forks - 1, depth);
    }
}

MeshData Grow(WaterPlant kind, Scatter& chance, float largest)
{
    MeshData mesh;
    switch (kind) {
    case WaterPlant::GRASS:
        return Tuft(chance, 9, 0.34f, 0.1f,
                    {.width = 0.016f,
                     .segments = largest > MIDDLE_GRASS  ? 7
                                 : largest > SHORT_GRASS ? 5
                                                         : 4});
    case WaterPlant::KELP: return Tuft(chance, 3, 0.2f, 0, {.width = 0.028f, .segments = 22, .ruffle = 0.3f});
    case WaterPlant::SWORD:
        return Tuft(chance, 11, 0.8f, 0.42f,
                    {.width = 0.06f, .segments = largest > SMALL_SWORD ? 7 : 5, .ruffle = 0.06f});
    case WaterPlant::ANEMONE: return Tuft(chance, 26, 0.95f, 0.45f, {.width = 0.045f, .segments = 4});
    case WaterPlant::STEM: return LeafyStem(chance);
    case WaterPlant::CORAL:
        for (const float lean : {-34.0f, 0.0f, 34.0f})
            AddBranch(mesh, chance, {}, FromEuler({0, 0, lean}) * UP * 0.24f, 0.06f, 3, 32);
        break;
    case WaterPlant::FAN: AddBranch(mesh, chance, {}, UP * 0.22f, 0.034f, 5, 0); break;
    }
    return mesh;
}

float Softness(WaterPlant kind)
{
    return !Sways(kind) ? 0 : kind == WaterPlant::FAN ? 0.3f : 1;
}

} // namespace

MeshData GrowWaterPlant(WaterPlant kind, Scatter& chance, float largest)
{
    MeshData mesh = Grow(kind, chance, largest);
    const float height = mesh.Extent().max.y;
    for (Vertex& vertex : mesh.vertices) {
        const float out = Clamp01(glm::length(vertex.position) / height);
        vertex.uv = {Softness(kind) * out * std::sqrt(out), out};
    }
    return mesh;
}

} // namespace tw
