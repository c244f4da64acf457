/*
 * Reads a tank's furnishing from XML and models its floor and decorations. Load resolves each
 * decoration's zone while the document is at hand, so the recipe needs nothing from the XML
 * afterwards. BuildFloor and BuildDecor both take their heights from FloorHeight, which keeps the
 * decorations on the ground. BuildDecor places what BuildCopy has shaped, coloured and turned.
 */
#include "art/tank/TankRecipe.h"

#include "art/scenery/Noise.h"
#include "art/scenery/Props.h"
#include "engine/base/Values.h"
#include "engine/gfx/Shapes.h"

namespace tw {

namespace {

constexpr float FLOOR_LEVEL = -2;

/// The floor widens from its near edge to its far one as the view does, also that of the widest screen.
constexpr Vec2 FLOOR_NEAR{6, -3};
constexpr Vec2 FLOOR_FAR{26, 17};

/// Up to this height above the floor, things lie in each other's shade.
constexpr float SHADE_HEIGHT = 0.45f;

// The first match, or null. The pointer leads into `parent`, which must outlive it.
const XmlElement* FindChild(const XmlElement& parent, std::string_view attribute, std::string_view value)
{
    const auto found =
        std::ranges::find_if(parent.children, [&](const auto& child) { return child.Find(attribute) == value; });
    return found == parent.children.end() ? nullptr : &*found;
}

TankRecipe::Decor ReadDecor(const XmlElement& element, const XmlElement& root)
{
    element.AllowOnly({"prop", "plant", "zone", "count", "scale", "color", "top"});
    const XmlElement* const zone = FindChild(root, "name", element.Require("zone"));
    if (!zone) element.Fail("zone: there is none of that name");

    TankRecipe::Decor decor;
    decor.plant = ReadAttribute(element, "plant", decor.plant);
    // A plant takes precedence: only without one is a prop required and looked up.
    if (!decor.plant) decor.prop = element.Require("prop");
    if (!decor.plant && !Props::Exists(decor.prop)) element.Fail("prop: there is none of that name");
    decor.count = ReadAttribute<int>(element, "count");
    decor.x = ReadAttribute<Vec2>(*zone, "x");
    decor.z = ReadAttribute<Vec2>(*zone, "z");
    decor.turn = ReadAttribute(*zone, "turn", Vec2(-35, 35));
    decor.scale = ReadAttribute<Vec2>(element, "scale");
    decor.color = ReadAttribute(element, "color", Color::WHITE);
    decor.top = ReadAttribute(element, "top", decor.color);
    return decor;
}

MeshData BuildCopy(const TankRecipe::Decor& decor, Scatter& chance)
{
    // The real scale is drawn only after the plant is grown, so the plant gets the upper end of
    // the range. All draws share one Scatter, so reordering them changes how the copies look.
    MeshData mesh = decor.plant ? GrowWaterPlant(*decor.plant, chance, decor.scale.y) : Props::Named(decor.prop);
    const float scale = chance.Between(decor.scale);
    const float brightness = chance.Between(0.82f, 1.05f);

    for (Vertex& vertex : mesh.vertices) {
        // Height is measured as it will be after scaling: a vertex at 0.3 with scale 0.75 is at
        // 0.225, half of SHADE_HEIGHT, and gets 0.86 of the brightness.
        const float shade = brightness * Lerp(0.72f, 1.0f, vertex.position.y * scale / SHADE_HEIGHT);
        vertex.color = vertex.color * Lerp(decor.color, decor.top, vertex.uv.y) * Color{shade, shade, shade};
        // The sway has to grow with the plant, as its positions do. A prop must not sway, so its u
        // is cleared.
        vertex.uv.x = decor.plant ? vertex.uv.x * scale : 0;
    }
    return mesh.Place({}, {0, chance.Between(decor.turn), 0}, Vec3(scale));
}

} // namespace

TankRecipe TankRecipe::Load(int fisheryId)
{
    const XmlElement root = XmlElement::Load("maps/tanks.xml");
    const XmlElement* tank = FindChild(root, "id", std::to_string(fisheryId));
    // Zones are children of the root as well, so the fallback checks the tag. Once a tank is
    // found, later ones are passed over.
    for (const XmlElement& child : root.children)
        if (!tank && child.tag == "Tank") tank = &child;
    if (!tank) root.Fail("there is no <Tank>");

    // The id asked for is kept even with the first tank's recipe, so the dunes and the strewing
    // still depend on the fishery.
    TankRecipe recipe{fisheryId, ReadAttribute<Color>(*tank, "water"), ReadAttribute<Color>(*tank, "sand")};
    for (const XmlElement& element : tank->children) recipe.decor.push_back(ReadDecor(element, root));
    return recipe;
}

// Dunes come from noise shifted by the id, and banks rise to both sides, the higher the farther
// back: at x 9 they add 0.2 at z 0, but 0.8 at z 9.
float TankRecipe::FloorHeight(float x, float z) const
{
    const float behind = InverseLerp(0, 9, z);
    const float dunes = Noise(Vec2(x, z) * 0.33f + float(id) * 0.137f) * (0.18f + 0.5f * behind);
    const float banks = InverseLerp(2, 9, std::abs(x)) * (0.2f + 0.6f * behind);
    return FLOOR_LEVEL + dunes + banks;
}

MeshData TankRecipe::BuildFloor() const
{
    MeshData floor = Shapes::Surface(24, 16, [this](float u, float v) {
        // Rows lie closer together near the viewer: v 0.5 becomes 0.35, which puts the middle of
        // the depth range at z 4 with a half width of 13.
        const Vec2 edge = Lerp(FLOOR_NEAR, FLOOR_FAR, v * (0.4f + 0.6f * v));
        const float x = edge.x * (2 * u - 1);
        return Vec3(x, FloorHeight(x, edge.y), edge.y);
    });
    for (Vertex& vertex : floor.vertices) {
        const float shade = 1 - 0.4f * InverseLerp(1.5f, 6, std::abs(vertex.position.x));
        vertex.color = (sand * shade).WithAlpha(1);
        vertex.uv = {};
    }
    return floor;
}

MeshData TankRecipe::BuildDecor(size_t index) const
{
    const Decor& kind = decor.at(index);
    // Made anew from the id and the index, so no decoration depends on how many draws another one
    // took.
    Scatter chance(id + int(index));
    MeshData all;
    for (int i = 0; i < kind.count; ++i) {
        // Each copy has a strip of the zone to itself, so that they neither heap up nor leave holes.
        const float share = (float(i) + chance.Between(0, 1)) / float(kind.count);
        // With id 300 and index 1, copy 0 sums to 4 and keeps its x, and copy 1 sums to 5 and is
        // mirrored.
        const float x = Lerp(kind.x.x, kind.x.y, share) * ((i + index + id / 100) % 2 ? -1.0f : 1.0f);
        const float z = chance.Between(kind.z);
        // The height is taken after mirroring, because the dunes differ between the two sides.
        all.Append(BuildCopy(kind, chance).Place({x, FloorHeight(x, z), z}));
    }
    return all;
}

} // namespace tw
