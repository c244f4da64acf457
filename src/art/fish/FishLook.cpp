/*
 * Gathers the meshes, materials and numbers needed to draw a species, and spreads the cost of
 * making them. The constructor builds only the coarse mesh, because it needs the size and the
 * mouth from it; the other three are handed over as functions. Shared keeps weak pointers, so the
 * fish themselves decide how long a look lives. WarmUp does the waiting work a little at a time,
 * from requests that the other static methods leave in the shared variables above it.
 */
#include "art/fish/FishLook.h"

#include "art/fish/FishAtlas.h"
#include "art/fish/FishCatalog.h"
#include "art/fish/FishSkin.h"
#include "core/Shutdown.h"
#include "engine/gfx/Draw.h"

namespace tw {
namespace {

constexpr int FINE_SKIN_WIDTH = 896;
constexpr int COARSE_SKIN_WIDTH = 384;

std::map<uint32_t, std::weak_ptr<FishLook>> looks;
bool warm = false;
bool skinsWanted = false;
std::vector<std::weak_ptr<FishLook>> paintedSoon;
const ResetOnShutdown reset{looks, warm, skinsWanted, paintedSoon};

/// A flat body would catch a highlight all over at once, so it gets less of one.
float Sheen(const BodyRecipe& body)
{
    // Halved because the widths are half widths too. A back of 0.3, a belly of 0.2 and a width of
    // 0.065 make a ratio of 0.26, halfway up the range, and so a sheen of 0.575.
    const float depth = (std::ranges::max(body.back) + std::ranges::max(body.belly)) / 2;
    const float width = std::ranges::max(body.width);
    return Lerp(0.15f, 1.0f, InverseLerp(0.12f, 0.4f, std::min(depth, width) / std::max(depth, width)));
}

Material MakeMaterial(const FishRecipe& recipe, Vec3 mouth, std::string shader, int skinWidth)
{
    Material material{.shader = std::move(shader), .blend = Material::Blend::ALPHA, .queue = Material::TRANSPARENT};
    const float flap = recipe.body.wings > 0 ? 1 : 0;
    material.SetTexture("uSkin", MakeFishSkin(recipe, skinWidth));
    material.Set("uSwim", Vec4(recipe.swim.waves * 2 * PI, recipe.swim.sway, flap, mouth.z));
    // Halfway through the gap between the skin and the row above it, at 0.655, so that blending at
    // the edge of either does not cross the line.
    material.Set("uSkinEnd", (FishAtlas::SKIN.max.y + FishAtlas::EYE.min.y) / 2);
    material.Set("uMetal", recipe.skin.metal).Set("uSheen", Sheen(recipe.body)).Set("uColor", Color::WHITE);
    return material;
}

} // namespace

void SwimPose::ApplyTo(Material& material) const
{
    material.Set("uPose", Vec3(phase * 2 * PI, stroke, curl));
}

FishLook::FishLook(const FishRecipe& recipe) : beat(recipe.swim.beat)
{
    FishMesh built = FishMesh::Build(recipe, FishDetail::COARSE);
    mouth = built.mouth;
    // Has to be measured before the triangles are moved into the mesh below.
    size = built.triangles.Extent().Size();
    coarse = {std::make_shared<Mesh>(std::move(built.triangles)),
              MakeMaterial(recipe, mouth, "fish/body COARSE", COARSE_SKIN_WIDTH)};
    // The function may run long after this constructor, so it holds a copy of the recipe and not
    // the reference.
    fine = {std::make_shared<Mesh>([recipe] { return FishMesh::Build(recipe, FishDetail::FINE).triangles; }),
            MakeMaterial(recipe, mouth, "fish/body", FINE_SKIN_WIDTH)};
    rough = {std::make_shared<Mesh>([recipe] { return FishMesh::Build(recipe, FishDetail::ROUGH).triangles; }),
             coarse.material};
    sketch = {std::make_shared<Mesh>([recipe] { return FishMesh::Build(recipe, FishDetail::SKETCH).triangles; }),
              coarse.material};
}

std::shared_ptr<FishLook> FishLook::Shared(uint32_t fishId)
{
    const FishRecipe* recipe = FishCatalog::Find(fishId);
    if (!recipe) return nullptr;
    // An entry stays behind when its look has died. lock then gives null, and a new look takes its
    // place.
    std::shared_ptr<FishLook> look = looks[fishId].lock();
    if (!look) looks[fishId] = look = std::make_shared<FishLook>(*recipe);
    return look;
}

void FishLook::ReleaseSkins() const
{
    // The rough and the sketch version carry copies of the coarse material, so they need no turn
    // of their own.
    for (const Version* version : {&fine, &coarse})
        for (const auto& [sampler, texture] : version->material.textures) texture->Release();
}

void FishLook::WarmSkinsSoon()
{
    skinsWanted = true;
}

void FishLook::PaintSoon(const std::shared_ptr<FishLook>& look)
{
    if (look) paintedSoon.push_back(look);
}

bool FishLook::PaintAhead()
{
    for (const Version* version : {&coarse, &fine}) {
        if (version == &fine && !fine.mesh->Built()) {
            // Building the mesh is a whole part by itself, so the fine skin waits for the next
            // call. The coarse skin is done before either.
            fine.mesh->Data();
            return false;
        }
        for (const auto& [sampler, texture] : version->material.textures)
            if (!texture->PaintAhead()) return false;
    }
    return true;
}

void FishLook::WarmUp()
{
    if (skinsWanted && WarmSkinBrushes()) skinsWanted = false;
    // One part a frame, of one look at a time.
    std::erase_if(paintedSoon, [](const std::weak_ptr<FishLook>& look) { return look.expired(); });
    // The looks that have died were dropped just above, so lock gives a look here, provided that
    // no other thread lets go of one in between. A finished look makes room for the next.
    if (!paintedSoon.empty() && paintedSoon.front().lock()->PaintAhead()) paintedSoon.erase(paintedSoon.begin());
    if (warm || looks.empty()) return;
    warm = true;
    // The entry itself may have expired, so this makes a look of its own. The recipe is sure to be
    // found, since Shared adds an id only after finding it.
    const FishLook look(*FishCatalog::Find(looks.begin()->first));
    // A skin of the same kind but a few texels across readies the same programs, and painting a real one would add
    // megabytes to the memory's peak while the lobby is being built.
    const auto skin = std::make_shared<Texture>(6, 3, FISH_SKIN_OPTIONS);
    DrawToBitmap(8, 8, [&] {
        for (const Version* version : {&look.fine, &look.coarse}) {
            // A copy, since the version belongs to a const look and its skin is about to be
            // replaced.
            Material material = version->material;
            DrawMesh(*version->mesh, material.SetTexture("uSkin", skin), Mat4(1), {});
        }
    });
}

} // namespace tw
