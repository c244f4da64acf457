/*
 * Reads a map's XML into a MapRecipe and checks it on the way, so that a fault is reported at the
 * element that holds it. Load finds the file and Read walks the root: first the four sections that
 * must occur exactly once, then the land and the props in document order. Shader attributes go
 * through tables of settings, which supply names, types and fallbacks and end up as uniforms. The
 * readers count on Fail not returning.
 */
#include "art/scenery/MapRecipe.h"

#include "art/scenery/Props.h"
#include "core/Assets.h"
#include "engine/base/Values.h"

#include <fmt/format.h>

namespace tw {

namespace {
constexpr std::string_view FOLDER = "maps/recipes";
// Land may reach this far to either side of straight ahead, which leaves a gap of 10 degrees
// behind the eye.
constexpr float WIDEST_BEARING = 175;

/// An attribute that goes straight to a shader: "sunGlow" becomes uSunGlow.
struct Setting {
    // The type held in `fallback` also decides how the attribute is parsed: a Vec2 reads a pair, a
    // float one number. A new entry therefore needs a fallback of the type its shader expects.
    std::string_view name;
    std::variant<float, Vec2, Color> fallback;
};

constexpr Color Hex(uint32_t rgb)
{
    return Color::FromHex(rgb);
}

constexpr Setting SKY[] = {{"zenith", Hex(0x2474DC)},
                           {"middle", Hex(0x6DB6F2)},
                           {"horizon", Hex(0xD6EEF8)},
                           {"glow", Hex(0xFFF3D6)},
                           {"disc", 1.3f},
                           {"cloud", Color::WHITE},
                           {"shade", Hex(0x9DB9DC)},
                           {"cumulus", 0.5f},
                           {"sheet", 0.3f},
                           {"stars", 0.0f},
                           {"aurora", Color::CLEAR},
                           {"smoke", Vec2(0)}};
constexpr Setting AIR[] = {
    {"haze", Hex(0xA9CDEB)}, {"visibility", 4000.0f}, {"mist", Color::CLEAR}, {"mistTop", 20.0f}};
constexpr Setting WATER[] = {
    {"shallow", Hex(0x0FB5B8)}, {"deep", Hex(0x0B5FAE)}, {"glint", Color::WHITE}, {"waves", 1.0f},
    {"mirror", 0.8f},           {"flow", Vec2(0, -1)},   {"crest", Color::CLEAR}, {"dapple", Color::CLEAR}};
constexpr Setting SURFACE[] = {{"ground", Hex(0x4C8F35)}, {"rock", Hex(0x8A8378)}, {"beach", Color::CLEAR},
                               {"snowLine", 9.0f},        {"bare", 0.4f},          {"falls", Vec2(0)},
                               {"lava", Color::CLEAR}};

/// Fails on an attribute that is neither a setting nor among the `others`.
Uniforms ReadSettings(const XmlElement& element, std::span<const Setting> settings,
                      std::initializer_list<std::string_view> others = {})
{
    // Without this check a misspelt attribute would go unnoticed and its setting would quietly
    // take the fallback. The caller reads the `others` itself.
    for (const auto& attribute : element.attributes) {
        if (std::ranges::count(settings, attribute.name, &Setting::name) + std::ranges::count(others, attribute.name) ==
            0)
            element.Fail(fmt::format("<{}> has no attribute \"{}\"", element.tag, attribute.name));
    }
    Uniforms uniforms;
    for (const Setting& setting : settings) {
        // std::visit calls this with the fallback's own type, which picks the matching
        // ReadAttribute.
        const auto read = [&](auto fallback) { return Uniform(ReadAttribute(element, setting.name, fallback)); };
        // std::toupper returns an int, and {:c} prints it as a letter; without it "sunGlow" would
        // become "u83unGlow". A setting's name must not be empty.
        uniforms.emplace(fmt::format("u{:c}{}", std::toupper(setting.name.front()), setting.name.substr(1)),
                         std::visit(read, setting.fallback));
    }
    return uniforms;
}

const XmlElement& Section(const XmlElement& root, std::string_view tag)
{
    // Rejects a repeated section as well as an absent one, so the find below can be dereferenced.
    // The result refers into `root`, which has to outlive it.
    if (std::ranges::count(root.children, tag, &XmlElement::tag) != 1)
        root.Fail(fmt::format("a map needs exactly one <{}>", tag));
    return *std::ranges::find(root.children, tag, &XmlElement::tag);
}

Vec2 ReadPositivePair(const XmlElement& element, std::string_view name)
{
    const auto pair = ReadAttribute<Vec2>(element, name);
    if (pair.x <= 0 || pair.y <= 0) element.Fail(fmt::format("{} must be above 0", name));
    return pair;
}

void ReadLight(const XmlElement& element, MapRecipe& recipe)
{
    element.AllowOnly({"at", "sun", "sky", "ground"});
    recipe.sunAt = ReadAttribute<Vec2>(element, "at");

    // The sun in the picture stands ahead, where it would show every model as a silhouette. The light comes from the
    // same side but from higher up and further round.
    const float bearing = std::copysign(100.0f, recipe.sunAt.x);
    // The horizontal part has length 1, so the height sets the slope: an `at` of -20 and 13 gives
    // 0.3 + 0.5 = 0.8, a light from the left about 39 degrees up.
    recipe.lighting.toSun = glm::normalize(AtBearing(bearing, 1) + Vec3(0, 0.3f + recipe.sunAt.y / 26, 0));
    // The recipe's own lighting values serve as fallbacks for these three.
    recipe.lighting.sun = ReadAttribute(element, "sun", recipe.lighting.sun);
    recipe.lighting.sky = ReadAttribute(element, "sky", recipe.lighting.sky);
    recipe.lighting.ground = ReadAttribute(element, "ground", recipe.lighting.ground);
}

Grove ReadGrove(const XmlElement& element)
{
    if (element.tag != "Grove") element.Fail("land holds only <Grove> elements");
    element.AllowOnly({"kind", "count", "height", "band", "colors"});
    Grove grove{ReadAttribute<Grove::Kind>(element, "kind"), ReadAttribute<int>(element, "count"),
                ReadAttribute<float>(element, "height"), ReadAttribute(element, "band", Vec2(0.03f, 2)),
                ReadAttribute<std::vector<Color>>(element, "colors")};
    // PlantGrove picks a colour modulo their number, so an empty list would divide by zero.
    if (grove.colors.empty()) element.Fail("a grove needs a colour");
    return grove;
}

Landform ReadLandform(const XmlElement& element)
{
    // The values are given by position and must follow the order of Landform's members. An
    // attribute read here must also be in the list passed to ReadSettings, which would otherwise
    // reject it.
    Landform land{ReadAttribute(element, "shape", Landform::Shape::HILLS),
                  ReadAttribute<Vec2>(element, "bearings"),
                  ReadPositivePair(element, "distance"),
                  ReadAttribute<Vec2>(element, "rise"),
                  ReadAttribute(element, "depth", 0.6f),
                  ReadAttribute(element, "seed", 0),
                  ReadSettings(element, SURFACE, {"shape", "bearings", "distance", "rise", "depth", "seed"})};
    // Equal bearings fail too, as they would leave the land no width. Land can't run across the
    // point straight behind the eye; it takes two landforms to come near it from both sides.
    if (land.bearings.x >= land.bearings.y || land.bearings.x < -WIDEST_BEARING || land.bearings.y > WIDEST_BEARING)
        element.Fail(fmt::format("bearings must run from left to right, within {} degrees", WIDEST_BEARING));
    if (land.depth <= 0) element.Fail("depth must be above 0");
    for (const XmlElement& child : element.children) land.groves.push_back(ReadGrove(child));
    return land;
}

Placement ReadPlacement(const XmlElement& element)
{
    // "layer" is allowed here but read by MapRecipe::Read, which files the placement under it.
    element.AllowOnly({"layer", "prop", "bearings", "distance", "scale", "turn", "count"});
    Placement placement{std::string(element.Require("prop")),
                        ReadAttribute<Vec2>(element, "bearings"),
                        ReadPositivePair(element, "distance"),
                        ReadAttribute(element, "scale", Vec2(1)),
                        ReadAttribute<std::optional<float>>(element, "turn", {}),
                        ReadAttribute(element, "count", 1)};
    // Checked while the element is at hand, so a wrong name fails on loading and points at its
    // source.
    if (!Props::Exists(placement.prop)) element.Fail(fmt::format("there is no prop \"{}\"", placement.prop));
    return placement;
}
} // namespace

MapRecipe MapRecipe::Load(std::string_view name)
{
    return Read(XmlElement::Load(fmt::format("{}/{}.xml", FOLDER, name)));
}

MapRecipe MapRecipe::Read(const XmlElement& root)
{
    root.AllowOnly({"bestView"});
    MapRecipe recipe{.bestView = ReadAttribute(root, "bestView", 0.0f)};
    ReadLight(Section(root, "Light"), recipe);
    recipe.sky = ReadSettings(Section(root, "Sky"), SKY);
    recipe.air = ReadSettings(Section(root, "Air"), AIR);
    recipe.water = ReadSettings(Section(root, "Water"), WATER);
    // Has to follow the reading of the water. It also needs "deep" to stay among the WATER
    // settings with a Color as its fallback, since both `at` and std::get throw otherwise.
    recipe.lighting.water = std::get<Color>(recipe.water.at("uDeep"));
    for (const XmlElement& child : root.children) {
        if (child.tag == "Land")
            recipe.land.push_back(ReadLandform(child));
        else if (child.tag == "Props")
            recipe.placements[ReadAttribute<PropLayer>(child, "layer")].push_back(ReadPlacement(child));
        else if (child.tag != "Light" && child.tag != "Sky" && child.tag != "Air" && child.tag != "Water")
            child.Fail(fmt::format("a map holds no <{}>", child.tag));
    }
    return recipe;
}

std::span<const Placement> MapRecipe::Placements(PropLayer layer) const
{
    // A lookup with find leaves the map unchanged, and a layer without props yields an empty span.
    // The span refers into the recipe, so it must not outlive it or a change to that layer's list.
    const auto found = placements.find(layer);
    return found == placements.end() ? std::span<const Placement>() : found->second;
}

std::vector<std::string> MapRecipe::Names()
{
    std::vector<std::string> names = Assets::List(FOLDER, ".xml");
    // Drops any folder and the extension, which leaves the form that Load takes.
    for (std::string& name : names) name = std::filesystem::path(name).stem();
    return names;
}

Vec3 AtBearing(float degrees, float distance)
{
    // Bearing 0 points along +z and 90 along +x, with the result level at y = 0: 90 degrees at a
    // distance of 5 is (5, 0, 0), up to rounding.
    return Vec3(std::sin(glm::radians(degrees)), 0, std::cos(glm::radians(degrees))) * distance;
}

} // namespace tw
