#include "art/tackle/FloatModel.h"

#include "art/Anchor.h"
#include "art/tackle/Turning.h"
#include "engine/gfx/Shapes.h"
#include "engine/markup/Binder.h"

namespace tw {
namespace {

using namespace Turning;

constexpr float TOP = 0.5f;
constexpr int SIDES = 14;
constexpr Color RED = Color::FromHex(0xFF3A24);
constexpr Color YELLOW = Color::FromHex(0xFFE23A);
constexpr Color BRASS = Color::FromHex(0xFFC850);
constexpr Color STEEL = Color::FromHex(0x39424C);

MeshData Build()
{
    MeshData mesh =
        Part({{0, -0.32f}, {0.02f, -0.3f}, {0.035f, -0.17f}, {0.1f, -0.06f}, {0.135f, 0.03f}, {0.138f, 0.08f}},
             Color::WHITE, SIDES);
    mesh.Append(Part({{0.138f, 0.08f}, {0.125f, 0.14f}, {0.085f, 0.2f}, {0.02f, 0.235f}, {0.018f, 0.38f}}, RED, SIDES));
    mesh.Append(Hoop(0.135f, 0.01f, 0.08f, STEEL, SIDES)).Append(Drum(0.032f, 0.37f, TOP, YELLOW, 8));

    constexpr Vec3 HOOK[] = {{0, -0.3f, 0},     {0, -0.74f, 0},      {0.02f, -0.79f, 0},
                             {0.06f, -0.8f, 0}, {0.095f, -0.77f, 0}, {0.095f, -0.69f, 0}};
    mesh.Append(Shapes::Tube(HOOK, [](float t) { return t < 1 ? 0.008f : 0.001f; }, 4).Paint(STEEL));
    return mesh.Append(Shapes::Sphere(1, 10).Place({0, -0.54f, 0}, {}, {0.045f, 0.11f, 0.018f}).Paint(BRASS));
}

} // namespace

TW_BEHAVIOUR(FloatModel, Behaviour) {}

Node& FloatModel::LineAnchor()
{
    return Anchor(GetNode(), "LineAnchor");
}

void FloatModel::Awake()
{
    mesh = std::make_shared<Mesh>(Build);
    // A little light of its own keeps it in sight on the night maps. It is only ever seen small, and its triangles
    // cover a few pixels each, so it is lit at its vertices.
    material = Material::Standard(Color::WHITE, 0.8f).Set("uEmission", RED * 0.15f);
    material.shader += " VERTEX_LIT";
    LineAnchor().SetLocalPosition({0, TOP, 0});
}

} // namespace tw
