#include "art/scenery/Scenery.h"

#include "art/scenery/Noise.h"
#include "art/scenery/Props.h"
#include "engine/markup/Binder.h"

#include <tuple>

namespace tw {

namespace {
/// The copies of the props lie in the mesh by wedges of bearing round the eye, and by distance within each, so that
/// those in a view lie mostly side by side and take few draw calls. The triangles out of view would still cost a
/// software renderer more than half as much as those in it.
constexpr int WEDGES = 72;
/// How far the water may lift a prop or let it sink, in metres.
constexpr float LIFT = 1;
/// How far the reflection's ripple shifts a point sideways, for each unit of its height.
constexpr float MIRROR_SWAY = 0.06f;

/// Where a copy lies: the wedge of bearing from the origin, and the distance.
std::pair<int, float> Whereabouts(const MeshData& copy)
{
    const Vec3 middle = copy.Extent().Center();
    const float turn = std::atan2(middle.x, middle.z) / (2 * PI) + 0.5f;
    return {std::clamp(int(turn * WEDGES), 0, WEDGES - 1), glm::length(Vec2(middle.x, middle.z))};
}

/// Where the reflection of what fills a box in the world may show.
Bounds Mirrored(const Bounds& box)
{
    const float sway = MIRROR_SWAY * std::max(std::abs(box.min.y), std::abs(box.max.y));
    return {{box.min.x - sway, -box.max.y, box.min.z}, {box.max.x + sway, -box.min.y, box.max.z}};
}

Material Reflection()
{
    return {.shader = "scenery/prop MIRRORED",
            .blend = Material::Blend::ALPHA,
            .cull = Material::Cull::FRONT,
            .depthWrite = false};
}
} // namespace

TW_BEHAVIOUR(Scenery, Behaviour)
{
    bind.Attribute("recipe",
                   [](Scenery& self, std::string_view name) { self.panorama.emplace(MapRecipe::Load(name)); });
}

void Scenery::CopyState(const Component& original, const CopyMap&)
{
    // A template stays loaded for good, so each copy paints its own textures and takes them with it when it goes.
    panorama.emplace(static_cast<const Scenery&>(original).panorama.value().Recipe());
}

TW_BEHAVIOUR(SceneryLight, Light) {}

TW_BEHAVIOUR(SceneryProps, MeshRenderer)
{
    TW_FIELDS(props);
}

void SceneryProps::Awake()
{
    const std::vector<MeshData> copies = Props::Copies(GetInParent<Scenery>()->Recipe().Placements(props));
    // Each copy stays whole, and those in one place keep their order, since the flat ones are drawn over each other.
    std::vector<std::tuple<int, float, size_t>> order;
    for (size_t i = 0; i < copies.size(); ++i)
        order.emplace_back(std::tuple_cat(Whereabouts(copies[i]), std::tuple(i)));
    std::ranges::sort(order);

    const Vec3 eye = SCENERY_EYE * Vec3(1, 0, 1);
    MeshData arranged;
    for (const auto& entry : order) {
        const MeshData& copy = copies[std::get<size_t>(entry)];
        Bounds bounds = copy.Extent();
        bounds.min += eye - Vec3(0, LIFT, 0);
        bounds.max += eye + Vec3(0, LIFT, 0);
        placed.push_back({{uint32_t(arranged.indices.size()), uint32_t(copy.indices.size())}, bounds});
        arranged.Append(copy);
    }
    mesh = std::make_shared<Mesh>(std::move(arranged.Place(eye)));

    material = {.shader = "scenery/prop", .blend = Material::Blend::ALPHA};
    if (props == PropLayer::STANDING) material.SetTexture("uTexture", NoiseTile()).shader += " WEATHERED";
    if (props != PropLayer::DRIFTING) return;
    // Flat things overlap in one plane, where depth cannot order them; and a fish must be able to break through them.
    material.shader += " FLAT";
    material.depthWrite = false;
    material.queue = Material::OPAQUE - 1;
}

void SceneryProps::Draw(const Viewpoint& viewpoint)
{
    // All the reflections first, since they write no depth.
    if (props != PropLayer::DRIFTING) DrawInView(Reflection(), viewpoint, true);
    DrawInView(material, viewpoint, false);
}

void SceneryProps::DrawInView(const Material& drawn, const Viewpoint& viewpoint, bool reflected)
{
    const Mat4 toWorld = GetNode().WorldMatrix();
    const Mat4 toClip = viewpoint.projection * viewpoint.view;
    std::optional<IndexRange> run;
    for (const Placed& copy : placed) {
        const Bounds bounds = copy.bounds.CarriedBy(toWorld);
        if ((reflected ? Mirrored(bounds) : bounds).OutsideClip(toClip)) continue;
        if (run && run->End() == copy.triangles.first) {
            run->count += copy.triangles.count;
            continue;
        }
        if (run) DrawMesh(*mesh, drawn, toWorld, viewpoint, *run);
        run = copy.triangles;
    }
    if (run) DrawMesh(*mesh, drawn, toWorld, viewpoint, *run);
}

} // namespace tw
