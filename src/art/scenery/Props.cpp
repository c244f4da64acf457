/*
 * Builds small models out of shapes described in XML and strews copies of them around an origin.
 * The first request for a prop reads the whole file into one shared catalogue, and later requests
 * look the prop up there. A prop is the sum of its parts, each of which is shaped, placed,
 * coloured and perhaps repeated before it is appended. Copying a prop draws its place, turn and
 * size from a random sequence belonging to its placement, and leaves the catalogue's mesh as it
 * was.
 */
#include "art/scenery/Props.h"

#include "art/scenery/Noise.h"
#include "core/Assets.h"
#include "core/Shutdown.h"
#include "engine/base/Values.h"
#include "engine/gfx/Shapes.h"

#include <fmt/format.h>

namespace tw::Props {

namespace {
constexpr std::string_view FILE_NAME = "maps/props.xml";

/// With fewer sides than these, a shape shows its facets.
constexpr int SMOOTH_LATHE_SIDES = 8;
constexpr int SMOOTH_ROCK_SIDES = 14;

// Empty means not read yet. Named hands out references into this map, so its entries must stay put
// while callers hold them.
StringMap<MeshData> catalogue;
const ResetOnShutdown reset{catalogue};

/// Gives every triangle its own normal.
MeshData Faceted(const MeshData& smooth)
{
    MeshData mesh;
    // Each corner gets a vertex to itself, so no normal is averaged across neighbouring triangles.
    for (const uint32_t index : smooth.indices) mesh.indices.push_back(mesh.Add(smooth.vertices[index]));
    return mesh.RecalculateNormals();
}

MeshData Rock(int seed, int sides)
{
    MeshData mesh = Shapes::Sphere(1, sides);
    for (Vertex& vertex : mesh.vertices) {
        const Vec3 at = vertex.position;
        // The shift depends on position and seed alone, so vertices at the same spot move together
        // and the surface does not tear.
        vertex.position *=
            1 + 0.42f * FractalNoise(Vec2(at.x + at.y * 0.7f, at.z - at.y * 0.9f) * 1.3f + float(seed) * 5.3f, 3);
    }
    return sides < SMOOTH_ROCK_SIDES ? Faceted(mesh) : mesh.RecalculateNormals();
}

template <class Point>
std::vector<Point> ReadPoints(const XmlElement& element)
{
    auto points = ReadAttribute<std::vector<Point>>(element, "points");
    if (points.size() < 2) element.Fail("points: at least two are needed");
    return points;
}

MeshData ReadShape(const XmlElement& element)
{
    // With the default of 10, a Lathe comes out smooth, as 10 is not below 8, but a Rock comes out
    // faceted, as 10 is below 14.
    const int sides = ReadAttribute(element, "sides", 10);
    if (sides < 3) element.Fail("sides: at least three are needed");
    if (element.tag == "Box") return Shapes::Box(Vec3(1));
    if (element.tag == "Sphere") return Shapes::Sphere(1, sides);
    if (element.tag == "Rock") return Rock(ReadAttribute(element, "seed", 0), sides);
    if (element.tag == "Lathe") {
        const MeshData mesh = Shapes::Lathe(ReadPoints<Vec2>(element), sides);
        return sides < SMOOTH_LATHE_SIDES ? Faceted(mesh) : mesh;
    }
    if (element.tag != "Tube") element.Fail(fmt::format("there is no shape <{}>", element.tag));
    const auto radius = ReadAttribute<Vec2>(element, "radius");
    // The radius runs from its first value at the start of the tube to its second at the end. More
    // than 6 sides are cut down to 6.
    return Shapes::Tube(
        ReadPoints<Vec3>(element), [radius](float t) { return Lerp(radius.x, radius.y, t); }, std::min(sides, 6));
}

MeshData ReadPart(const XmlElement& element)
{
    element.AllowOnly({"at", "turn", "size", "color", "top", "points", "radius", "sides", "seed", "copies", "step",
                       "spin", "shrink"});
    MeshData shape = ReadShape(element);
    shape.Place(ReadAttribute(element, "at", Vec3(0)), ReadAttribute(element, "turn", Vec3(0)),
                ReadAttribute(element, "size", Vec3(1)));

    const auto color = ReadAttribute<Color>(element, "color");
    const Color top = ReadAttribute(element, "top", color);
    // Measured after Place, so the gradient follows the part's height as it finally stands,
    // whatever its turn.
    const Bounds bounds = shape.Extent();
    for (Vertex& vertex : shape.vertices)
        vertex.color = Lerp(color, top, InverseLerp(bounds.min.y, bounds.max.y, vertex.position.y));

    const Vec3 step = ReadAttribute(element, "step", Vec3(0));
    const Vec3 spin(0, ReadAttribute(element, "spin", 0.0f), 0);
    const Vec3 shrink(ReadAttribute(element, "shrink", 1.0f));
    MeshData part;
    // Each pass places the already moved shape again, so the changes add up: a shrink of 0.5 with
    // three copies gives sizes 1, 0.5 and 0.25. The colours are already set, so every copy repeats
    // the first one's gradient.
    for (int copies = ReadAttribute(element, "copies", 1); copies > 0; --copies) {
        part.Append(shape);
        shape.Place(step, spin, shrink);
    }
    return part;
}

const StringMap<MeshData>& Catalogue()
{
    if (!catalogue.empty()) return catalogue;
    // Filled apart from the shared map, so that an exception halfway leaves the catalogue empty
    // and not half read.
    StringMap<MeshData> props;
    const XmlElement root = XmlElement::Load(FILE_NAME);
    for (const XmlElement& prop : root.children) {
        MeshData& mesh = props[std::string(prop.Require("name"))];
        for (const XmlElement& part : prop.children) mesh.Append(ReadPart(part));
    }
    return catalogue = std::move(props);
}
} // namespace

bool Exists(std::string_view name)
{
    return Catalogue().contains(name);
}

const MeshData& Named(std::string_view name)
{
    if (!Exists(name)) throw AssetError(FILE_NAME, fmt::format("there is no prop \"{}\"", name));
    return Catalogue().find(name)->second;
}

std::vector<MeshData> Copies(std::span<const Placement> placements, const std::function<float(float, float)>& groundAt)
{
    std::vector<MeshData> copies;
    int seed = 0;
    for (const Placement& placement : placements) {
        // Seeding by the placement's position in the list keeps the other placements still when
        // one changes its count. Inserting one reseeds all those after it.
        Scatter scatter(++seed);
        for (int i = 0; i < placement.count; ++i) {
            const float bearing = scatter.Between(placement.bearings);
            const float distance = scatter.Between(placement.distance);
            const Vec3 position = AtBearing(bearing, distance) + Vec3(0, groundAt ? groundAt(bearing, distance) : 0, 0);
            // The argument of value_or is evaluated even when a turn is given, so fixing the turn
            // does not shift the random numbers that follow.
            const Vec3 turn(0, placement.turn.value_or(scatter.Between(0, 360)), 0);
            copies.push_back(
                MeshData(Named(placement.prop)).Place(position, turn, Vec3(scatter.Between(placement.scale))));
        }
    }
    return copies;
}

MeshData Arrange(std::span<const Placement> placements, const std::function<float(float, float)>& groundAt)
{
    MeshData all;
    for (const MeshData& copy : Copies(placements, groundAt)) all.Append(copy);
    return all;
}

} // namespace tw::Props
