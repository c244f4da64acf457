#include "art/scenery/Scenery.h"

#include "art/scenery/Noise.h"
#include "art/scenery/Props.h"
#include "engine/markup/Binder.h"

namespace tw {

namespace {
/// The standing props are drawn in this many wedges round the eye, so that a view draws only those before it.
constexpr int WEDGES = 12;
/// How far the reflection's ripple shifts a point sideways, for each unit of its height.
constexpr float MIRROR_SWAY = 0.06f;

/// The triangles of a mesh in wedges, by the bearing of their middles from a point; in their order within each.
std::vector<MeshData> Wedges(const MeshData& whole, Vec3 around)
{
    std::vector<MeshData> wedges(WEDGES);
    std::vector<std::pair<size_t, uint32_t>> copied(whole.vertices.size(), {WEDGES, 0});
    for (size_t first = 0; first + 2 < whole.indices.size(); first += 3) {
        Vec3 middle(0);
        for (size_t i = first; i < first + 3; ++i) middle += whole.vertices[whole.indices[i]].position / 3.0f;
        const float turn = std::atan2(middle.x - around.x, middle.z - around.z) / (2 * PI) + 0.5f;
        const size_t wedge = size_t(std::clamp(int(turn * WEDGES), 0, WEDGES - 1));
        MeshData& part = wedges[wedge];
        for (size_t i = first; i < first + 3; ++i) {
            auto& [in, at] = copied[whole.indices[i]];
            if (in != wedge) {
                in = wedge;
                at = uint32_t(part.vertices.size());
                part.vertices.push_back(whole.vertices[whole.indices[i]]);
            }
            part.indices.push_back(at);
        }
    }
    std::erase_if(wedges, [](const MeshData& part) { return part.indices.empty(); });
    return wedges;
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
    MeshData arranged = Props::Arrange(GetInParent<Scenery>()->Recipe().Placements(props));
    arranged.Place(SCENERY_EYE * Vec3(1, 0, 1));
    material = {.shader = "scenery/prop", .blend = Material::Blend::ALPHA};
    if (props == PropLayer::STANDING) {
        material.SetTexture("uTexture", NoiseTile()).shader += " WEATHERED";
        // Most of them stand out of any one view, where their triangles would still cost nearly half as much.
        for (MeshData& part : Wedges(arranged, SCENERY_EYE * Vec3(1, 0, 1))) {
            const Bounds bounds = part.Extent();
            wedges.push_back({Mesh(std::move(part)), bounds});
        }
        return;
    }
    mesh = std::make_shared<Mesh>(std::move(arranged));
    if (props != PropLayer::DRIFTING) return;

    // Flat things overlap in one plane, where depth cannot order them; and a fish must be able to break through them.
    material.shader += " FLAT";
    material.depthWrite = false;
    material.queue = Material::OPAQUE - 1;
}

void SceneryProps::Draw(const Viewpoint& viewpoint)
{
    const Mat4 toWorld = GetNode().WorldMatrix();
    if (props == PropLayer::STANDING) {
        const Mat4 toClip = viewpoint.projection * viewpoint.view;
        // All the reflections first, as with the other props, since they write no depth.
        for (Wedge& wedge : wedges)
            if (!Mirrored(wedge.bounds.CarriedBy(toWorld)).OutsideClip(toClip))
                DrawMesh(wedge.mesh, Reflection(), toWorld, viewpoint);
        for (Wedge& wedge : wedges)
            if (!wedge.bounds.CarriedBy(toWorld).OutsideClip(toClip))
                DrawMesh(wedge.mesh, material, toWorld, viewpoint);
        return;
    }
    if (props != PropLayer::DRIFTING) DrawMesh(*mesh, Reflection(), toWorld, viewpoint);
    MeshRenderer::Draw(viewpoint);
}

} // namespace tw
