#include "art/scenery/Scenery.h"

#include "art/scenery/Noise.h"
#include "art/scenery/Props.h"
#include "engine/markup/Binder.h"

namespace tw {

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
    mesh = std::make_shared<Mesh>(std::move(arranged.Place(SCENERY_EYE * Vec3(1, 0, 1))));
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
    if (props != PropLayer::DRIFTING) {
        const Material reflection{.shader = "scenery/prop MIRRORED",
                                  .blend = Material::Blend::ALPHA,
                                  .cull = Material::Cull::FRONT,
                                  .depthWrite = false};
        DrawMesh(*mesh, reflection, GetNode().WorldMatrix(), viewpoint);
    }
    MeshRenderer::Draw(viewpoint);
}

} // namespace tw
