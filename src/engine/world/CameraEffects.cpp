#include "engine/world/CameraEffects.h"

#include "engine/gfx/Draw.h"
#include "engine/gfx/Shapes.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"

namespace tw {

namespace {
constexpr float EASE_SECONDS = 0.15f;
constexpr float FLASH_SECONDS = 0.3f;
constexpr float FLASH_OPACITY = 0.6f;

/// Blurring works on a copy this many pixels tall, whatever the screen.
constexpr float BLUR_HEIGHT = 180;

/// A ring over the screen that is clear at its inner rim and opaque in the corners; the middle is never touched.
MeshData EdgeRing()
{
    static constexpr float INNER = 0.62f;
    static constexpr float OUTER = 1.45f;
    MeshData ring = Shapes::Surface(32, 4, [](float u, float v) {
        return Vec3(std::cos(u * 2 * PI), std::sin(u * 2 * PI), 0) * Lerp(INNER, OUTER, v);
    });
    for (Vertex& vertex : ring.vertices) vertex.color.a = glm::smoothstep(0.0f, 0.85f, vertex.uv.y);
    return ring;
}

Material Overlay(std::shared_ptr<Texture> picture, std::string_view variant = "")
{
    Material material{std::string("world/overlay ").append(variant)};
    if (picture) material.SetTexture("uTexture", std::move(picture)).shader += " TEXTURED";
    material.cull = Material::Cull::NONE;
    material.depthTest = false;
    return material.Translucent();
}
} // namespace

TW_BEHAVIOUR(CameraEffects, Behaviour)
{
    TW_FIELDS(blurTint, vignetteColor);
    TW_HANDLERS(SetBlur, SetRadialBlur, SetVignette, SetFlash);
}

void CameraEffects::SetFlash(bool on)
{
    if (on && !flash.on) flash.strength = 1;
    flash.on = on;
}

void CameraEffects::Update()
{
    for (Effect* effect : {&blur, &radialBlur, &vignette})
        effect->strength = MoveTowards(effect->strength, effect->on ? 1 : 0, Time::UnscaledDeltaTime() / EASE_SECONDS);
    flash.strength = MoveTowards(flash.strength, 0, Time::UnscaledDeltaTime() / FLASH_SECONDS);
}

std::shared_ptr<Texture> CameraEffects::Blurred(std::string shader, float strength)
{
    const Vec2 screen = RenderTarget::BoundSize();
    const Vec2 size(BLUR_HEIGHT * screen.x / screen.y, BLUR_HEIGHT);
    RenderTarget::Fit(copy, size, false).CopyFromBound();
    RenderTarget::Fit(blurred, size, false).Draw([&] {
        DrawFullScreen(
            Material{std::move(shader)}.SetTexture("uTexture", copy->ColorTexture()).Set("uStrength", strength));
    });
    return blurred->ColorTexture();
}

void CameraEffects::CoverEdges(Material material, Color color)
{
    if (edges.Data().indices.empty()) edges = Mesh(EdgeRing());
    DrawMesh(edges, material.Set("uColor", color), Mat4(1), {});
}

void CameraEffects::Apply()
{
    const Color white = Color::WHITE;
    if (radialBlur.strength > 0)
        CoverEdges(Overlay(Blurred("world/blur RADIAL", radialBlur.strength)), white.WithAlpha(radialBlur.strength));
    if (blur.strength > 0)
        DrawFullScreen(
            Overlay(Blurred("world/blur", blur.strength), "WHOLE").Set("uColor", blurTint.WithAlpha(blur.strength)));
    if (vignette.strength > 0) CoverEdges(Overlay({}), vignetteColor.WithAlpha(vignetteColor.a * vignette.strength));
    if (flash.strength > 0)
        DrawFullScreen(
            Overlay({}, "WHOLE").Set("uColor", white.WithAlpha(FLASH_OPACITY * flash.strength * flash.strength)));
}

} // namespace tw
