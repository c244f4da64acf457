#include "art/tank/TankScenery.h"

#include "art/scenery/Noise.h"
#include "art/tank/TankRecipe.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Shapes.h"
#include "engine/gfx/Texture.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Node.h"

#include <array>

namespace tw {

namespace {

constexpr int PATTERN_SIZE = 256;
/// The caustics drift by under a pixel in this many frames, and a coral's glimmer brightens it by a few hundredths, so
/// a still picture of what they light takes them afresh only that often (Camera::keepsStill). What neither lights never
/// changes.
constexpr int CAUSTICS_FRAMES = 4;
constexpr int NEVER = -1;

/// What is drawn only in an aquarium. The driver keeps most of a megabyte for each, so they go with the aquarium, and
/// the next one compiles them again as its pieces appear, one a frame.
constexpr std::array VARIANTS{"BACKDROP", "SURFACE", "SHAFTS", "SAND", "PLANT", "PROP", "DISTANT"};
constexpr std::string_view PATTERNS_SHADER = "tank/patterns";

std::string SceneryShader(std::string_view variant)
{
    return "tank/scenery " + std::string(variant);
}

/// Behind this z the haze hides the grain and the caustics, which are dear to draw.
constexpr float CAUSTICS_RANGE = 7;

/// How bright the water is against the fog's own colour, and how much of the water a deep colour can take over.
constexpr float FOG_DEPTH = 0.72f;
constexpr float FOG_SHARE = 0.85f;

/// Open water in cells of 5 by 3.125. It reaches a cell beyond the top and the bottom of the view, which are the same
/// on every screen, and far enough to the sides for the widest.
MeshData Backdrop()
{
    return Shapes::Surface(24, 13, [](float u, float v) { return Vec3(120 * u - 60, 40.625f * v - 21.875f, 0); });
}

MeshData Surface()
{
    return Shapes::Surface(16, 10, [](float u, float v) { return Vec3((2 * u - 1) * (7 + 14 * v), 0, 13 * v - 1); });
}

/// Slanting sheets that hang from the surface. A vertex's u is its sheet's own phase, v how far down the sheet it is,
/// and its alpha the light there. Along a sheet, all of that is straight but for the light's peak a quarter of the way
/// down, so a row ends there and another at the foot.
MeshData Shafts()
{
    constexpr int COUNT = 8;
    constexpr float LENGTH = 4.6f;
    constexpr float SLANT = 0.3f;

    Scatter chance(1);
    MeshData all;
    for (int i = 0; i < COUNT; ++i) {
        const Vec3 top(-5.6f + 1.25f * float(i) + chance.Between(-0.4f, 0.4f), 0, chance.Between(1.5f, 4.5f));
        const float width = chance.Between(0.2f, 0.55f);
        const auto down = [](float v) { return v * v; };
        MeshData sheet = Shapes::Surface(4, 2, [&](float u, float v) {
            const float along = down(v);
            return top + Vec3((2 * u - 1) * width * (1 + along) + along * LENGTH * SLANT, -along * LENGTH, 0);
        });
        for (Vertex& vertex : sheet.vertices) {
            const float across = std::sin(vertex.uv.x * PI);
            const float along = down(vertex.uv.y);
            vertex.color.a = across * across * std::min(along * 4, (1 - along) * 1.3f);
            vertex.uv = {float(i) * 2.4f, along};
        }
        all.Append(sheet);
    }
    return all;
}

} // namespace

TW_BEHAVIOUR(TankWater, Light) {}

void TankWater::ApplyTo(Lighting& lighting) const
{
    Light::ApplyTo(lighting);
    const Color fog = lighting.fog;
    const float saturation = 1 - std::min({fog.r, fog.g, fog.b});
    lighting.fog = Lerp(water, fog * FOG_DEPTH, std::min(saturation * 1.5f, FOG_SHARE));
}

TW_BEHAVIOUR(TankScenery, Behaviour)
{
    TW_FIELDS(water, backdrop, surface, shafts);
}

void TankScenery::Awake()
{
    patterns = Texture::Baked(PATTERN_SIZE, PATTERN_SIZE, {.shader = std::string(PATTERNS_SHADER)},
                              {.repeatU = true, .repeatV = true});

    // The open water lies behind everything, so it is painted first, as a clear would be, and neither reads nor writes
    // depth. The other far things come last, so that the depth test spares them the pixels that are covered.
    backdrop->mesh = std::make_shared<Mesh>(Backdrop);
    backdrop->material = MaterialOf("BACKDROP");
    backdrop->material.queue = Material::BACKGROUND;
    backdrop->material.depthTest = false;
    backdrop->material.depthWrite = false;
    backdrop->redrawEvery = NEVER;
    surface->mesh = std::make_shared<Mesh>(Surface);
    surface->material = MaterialOf("SURFACE");
    surface->material.queue += 2;
    surface->redrawEvery = CAUSTICS_FRAMES;
    shafts->mesh = std::make_shared<Mesh>(Shafts);
    shafts->material = MaterialOf("SHAFTS").Translucent(Material::Blend::ADD);
    shafts->material.queue -= 1;
}

void TankScenery::OnDestroy()
{
    for (const char* variant : VARIANTS) Shader::Forget(SceneryShader(variant));
    Shader::Forget(PATTERNS_SHADER);
}

Material TankScenery::MaterialOf(std::string_view variant) const
{
    Material material{.shader = SceneryShader(variant), .cull = Material::Cull::NONE};
    return material.Set("uColor", Color::WHITE).SetTexture("uPatterns", patterns);
}

MeshRenderer& TankScenery::AddFurniture(std::string name, std::function<MeshData()> builder, std::string_view variant)
{
    Node& node = GetNode().Add<Node>();
    node.SetName(std::move(name));
    node.SetLayer(GetNode().Layer());
    MeshRenderer& piece = *furniture.emplace_back(
        &node.Add<MeshRenderer>(std::make_shared<Mesh>(std::move(builder)), MaterialOf(variant)));
    piece.SetEnabled(false);
    return piece;
}

void TankScenery::Update()
{
    const auto next = std::ranges::find_if(furniture, [](const auto& piece) { return !piece->Enabled(); });
    if (next != furniture.end()) (*next)->SetEnabled(true);
}

void TankScenery::Furnish(int fisheryId)
{
    for (const auto& piece : std::exchange(furniture, {})) piece->DestroyNode();

    const auto recipe = std::make_shared<const TankRecipe>(TankRecipe::Load(fisheryId));
    water->water = recipe->water;
    MeshRenderer& floor = AddFurniture("Floor", [recipe] { return recipe->BuildFloor(); }, "SAND");
    floor.material.queue += 1;
    floor.redrawEvery = CAUSTICS_FRAMES;
    for (size_t i = 0; i < recipe->decor.size(); ++i) {
        const TankRecipe::Decor& decor = recipe->decor[i];
        const char* const variant = decor.plant ? "PLANT" : decor.z.x > CAUSTICS_RANGE ? "DISTANT" : "PROP";
        MeshRenderer& piece = AddFurniture(
            "Aquarium_obj_" + std::to_string(i + 1), [recipe, i] { return recipe->BuildDecor(i); }, variant);
        if (!decor.plant || IsSolid(*decor.plant)) piece.material.cull = Material::Cull::BACK;
        // A plant sways, and the caustics and a still plant's glimmer change only slowly.
        if (!decor.plant || !Sways(*decor.plant))
            piece.redrawEvery = std::string_view(variant) == "DISTANT" ? NEVER : CAUSTICS_FRAMES;
    }
}

void TankScenery::SetTint(Color tint)
{
    for (const auto& piece : furniture) piece->SetColor(tint);
}

} // namespace tw
