/*
 * Builds a boat from formulas and draws it rocking on the water. Awake prepares a painted hull, a
 * planked deck, fittings and a baked wood texture, and Draw places all three meshes with one
 * shared matrix so that they move as one. Hull and deck both take their shape from Outline, so a
 * change to that curve moves them together.
 */
#include "art/scenery/Boat.h"

#include "art/scenery/Props.h"
#include "engine/gfx/Shapes.h"
#include "engine/markup/Binder.h"

#include <glm/gtx/transform.hpp>

namespace tw {

namespace {
constexpr float LENGTH = 12;
constexpr float HALF_BEAM = 2.8f;
constexpr float TAPER_LENGTH = 5.5f;
constexpr float WALL = 0.17f;
constexpr int STATIONS = 18;

/// A point of the boat's side, seen from above: `aft` runs from 0 at the bow to 1 at the stern, and the line lies
/// `inset` within the outer edge.
Vec3 Outline(float aft, float inset)
{
    // Squaring `aft` crowds the stations towards the bow, where the outline curves most.
    const float back = aft * aft * LENGTH;
    // Halfway along, back is 3 and the half width about 2.34; the full 2.8 is reached at 5.5. The
    // clamp also keeps the base of the power from going negative, which would give NaN.
    const float half = (HALF_BEAM - inset) * (1 - std::pow(1 - Clamp01(back / TAPER_LENGTH), 2.3f));
    return {half, 0, -back - inset * 1.4f};
}

/// One line of the side's cross section.
struct Strake {
    float inset;
    float height;
    Color color;
};

MeshData Side(std::span<const Strake> strakes)
{
    const int rows = int(strakes.size()) - 1;
    // Rounding picks the exact strake for a row even when v * rows falls a hair short of a whole
    // number. It takes at least two strakes to make a row.
    const auto strakeAt = [&](float v) { return strakes[size_t(std::lround(v * float(rows)))]; };
    MeshData side = Shapes::Surface(STATIONS, rows, [&](float u, float v) {
        return Outline(u, strakeAt(v).inset) + Vec3(0, strakeAt(v).height, 0);
    });
    for (Vertex& vertex : side.vertices) vertex.color = strakeAt(vertex.uv.y).color;
    return side;
}

MeshData Hull(Color paint, Color trim)
{
    const Color shaded = (paint * 0.8f).WithAlpha(1);
    const Color caulk = Color::FromHex(0x3A2614);
    const Strake outside[] = {
        {0, 0.06f, paint}, {0.1f, -0.6f, paint}, {0.11f, -0.65f, trim}, {0.5f, -2.6f, trim}, {1.4f, -4.2f, trim}};
    // The first and last strakes fade out, which smooths the edges against the deck and the water.
    const Strake inside[] = {{WALL + 0.03f, 0.001f, caulk.WithAlpha(0)},
                             {WALL, 0.002f, caulk},
                             {WALL - 0.004f, 0.008f, trim},
                             {WALL - 0.008f, 0.04f, trim},
                             {WALL - 0.01f, 0.046f, shaded},
                             {WALL - 0.025f, 0.07f, paint},
                             {0.03f, 0.074f, paint},
                             {0, 0.07f, paint},
                             {-0.022f, 0.07f, paint.WithAlpha(0)}};
    MeshData side = Side(outside).Append(Side(inside));
    return MeshData(side).Append(side.Place({}, {}, {-1, 1, 1}));
}

MeshData Deck()
{
    MeshData deck = Shapes::Surface(8, STATIONS, [](float u, float v) {
        return Outline(1 - v, WALL - 0.01f) * Vec3(std::sin((u - 0.5f) * PI), 1, 1);
    });
    for (Vertex& vertex : deck.vertices) {
        // Measured before the vertex is rebuilt, because uv.y still holds the place along the deck
        // here and the plank coordinates replace it below. The deck is darkest at the wall and
        // reaches full brightness 0.4 units in.
        const float fromWall = Outline(1 - vertex.uv.y, WALL).x - std::abs(vertex.position.x);
        vertex = {vertex.position,
                  {0, 1, 0},
                  Vec2(vertex.position.x, vertex.position.z) * Vec2(0.5f, 0.25f),
                  (Color::WHITE * Lerp(0.75f, 1.0f, fromWall * 2.5f)).WithAlpha(1)};
    }
    return deck;
}
} // namespace

TW_BEHAVIOUR(Boat, Behaviour)
{
    TW_FIELDS(paint, trim, wood, rocking);
}

void Boat::Awake()
{
    hull = Mesh([this] { return Hull(paint, trim); });
    deck = Mesh(Deck);
    fittings = Mesh([] { return Props::Named("bowFittings"); });
    // The deck's coordinates run past 0 to 1, from about -1.3 to 1.3 across, so the planks have to
    // repeat.
    const TextureOptions tiled{.repeatU = true, .repeatV = true};
    planks = Material{"scenery/prop FLAT TEXTURED"}.SetTexture(
        "uTexture", Texture::Baked(512, 256, Material{"scenery/planks"}.Set("uWood", wood), tiled));
}

void Boat::Draw(const Viewpoint& viewpoint)
{
    const float time = viewpoint.time;
    // Read from the right: the boat tilts about its own origin, then bobs, then goes to its node.
    // At a rocking of 0.6 it rolls by 0.6 degrees, pitches by 0.24 and bobs by 0.018 units.
    const Mat4 place =
        GetNode().WorldMatrix() * glm::translate(Vec3(0, 0.03f * rocking * std::sin(time * 1.3f), 0)) *
        glm::mat4_cast(FromEuler(Vec3(0.4f * std::sin(time * 1.3f + 2), 0, std::sin(time * 0.83f)) * rocking));
    // The deck goes first because the hull's faded inner edge blends with what is already drawn.
    DrawMesh(deck, planks, place, viewpoint);
    DrawMesh(fittings, {.shader = "scenery/prop", .blend = Material::Blend::ALPHA}, place, viewpoint);
    DrawMesh(hull, {.shader = "scenery/prop FLAT", .blend = Material::Blend::ALPHA}, place, viewpoint);
}

} // namespace tw
