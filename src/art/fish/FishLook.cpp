#include "art/fish/FishLook.h"

#include "art/fish/FishAtlas.h"
#include "art/fish/FishCatalog.h"
#include "art/fish/FishSkin.h"
#include "core/Shutdown.h"

namespace tw {
namespace {

std::map<uint32_t, std::weak_ptr<const FishLook>> looks;
const ResetOnShutdown reset{looks};

} // namespace

void SwimPose::ApplyTo(Material& material) const
{
    material.Set("uPose", Vec3(phase * 2 * PI, stroke, curl));
}

FishLook::FishLook(const FishRecipe& recipe, int skinWidth)
    : fine(std::make_shared<Mesh>([recipe] { return FishMesh::Build(recipe, FishDetail::FINE).triangles; })),
      material{.shader = "fish/body", .blend = Material::Blend::ALPHA, .queue = Material::TRANSPARENT},
      beat(recipe.swim.beat)
{
    FishMesh built = FishMesh::Build(recipe, FishDetail::COARSE);
    mouth = built.mouth;
    coarse = std::make_shared<Mesh>(std::move(built.triangles));

    const float flap = recipe.body.wings > 0 ? 1 : 0;
    material.SetTexture("uSkin", MakeFishSkin(recipe, skinWidth));
    material.Set("uSwim", Vec4(recipe.swim.waves * 2 * PI, recipe.swim.sway, flap, mouth.z));
    material.Set("uSkinEnd", (FishAtlas::SKIN.max.y + FishAtlas::EYE.min.y) / 2).Set("uMetal", recipe.skin.metal);
    material.Set("uColor", Color::WHITE);
    SwimPose{}.ApplyTo(material);
}

std::shared_ptr<const FishLook> FishLook::Shared(uint32_t fishId)
{
    const FishRecipe* recipe = FishCatalog::Find(fishId);
    if (!recipe) return nullptr;
    std::shared_ptr<const FishLook> look = looks[fishId].lock();
    if (!look) looks[fishId] = look = std::make_shared<FishLook>(*recipe);
    return look;
}

} // namespace tw
