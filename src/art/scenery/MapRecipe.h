#pragma once

#include "engine/base/Xml.h"
#include "engine/gfx/Draw.h"

// A map is described as the angler sees it: a bearing is in degrees to the right of straight ahead, and a distance is
// measured over the water. assets/maps/README.md lists the attributes.
namespace tw {

/// The angler's eye, from which the distant scenery is painted.
inline constexpr Vec3 SCENERY_EYE{0, 6, -9};

using Uniforms = decltype(Material::uniforms);

/// Plants of one kind, scattered over a piece of land.
struct Grove {
    enum class Kind { BROADLEAF, CONIFER, PALM, ACACIA, CYPRESS, REED };

    Kind kind = Kind::BROADLEAF;
    int count = 0;
    float height = 0;
    /// Where they grow, as fractions of the land's height.
    Vec2 band;
    std::vector<Color> colors;
};

/// An island, a bank or a range. Pairs hold the values at its left and right ends.
struct Landform {
    enum class Shape { HILLS, PEAKS, CLIFFS, TOWERS, VOLCANO };

    Shape shape = Shape::HILLS;
    Vec2 bearings;
    Vec2 distance;
    /// How far above the horizon its top looks, in degrees; below 0 for land that is lower than the eye.
    Vec2 rise;
    /// From shore to shore, as a fraction of the distance.
    float depth = 0;
    int seed = 0;
    Uniforms surface;
    std::vector<Grove> groves;
};

/// A LANDMARK is painted into the distance. The others are meshes near the boat: STANDING in the water, FLOATING on
/// its swell, or DRIFTING flat on its surface.
enum class PropLayer { LANDMARK, STANDING, FLOATING, DRIFTING };

/// Copies of a prop from maps/props.xml, within a range of bearings and of distances.
struct Placement {
    std::string prop;
    Vec2 bearings;
    Vec2 distance;
    Vec2 scale;
    std::optional<float> turn;
    int count = 1;
};

struct MapRecipe {
    Lighting lighting;
    /// The sun's bearing and elevation.
    Vec2 sunAt;
    Uniforms sky;
    Uniforms air;
    Uniforms water;
    std::vector<Landform> land;
    std::map<PropLayer, std::vector<Placement>> placements;
    /// The bearing that a small picture of the map shows.
    float bestView = 0;

    std::span<const Placement> Placements(PropLayer layer) const;

    /// Reads maps/recipes/NAME.xml; throws AssetError.
    static MapRecipe Load(std::string_view name);
    static MapRecipe Read(const XmlElement& root);

    /// The names that Load takes.
    static std::vector<std::string> Names();
};

/// The point on the water at that bearing and distance from below the eye.
Vec3 AtBearing(float degrees, float distance);

TW_ENUM_NAMES(PropLayer, LANDMARK, STANDING, FLOATING, DRIFTING)
TW_ENUM_NAMES(Grove::Kind, BROADLEAF, CONIFER, PALM, ACACIA, CYPRESS, REED)
TW_ENUM_NAMES(Landform::Shape, HILLS, PEAKS, CLIFFS, TOWERS, VOLCANO)

} // namespace tw
