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
/// The streaks smear the picture along lines to its middle, which hides a coarser copy.
constexpr float STREAKS_HEIGHT = 120;

constexpr int RING_SIDES = 32;
constexpr float RING_INNER = 0.62f;
constexpr float RING_OUTER = 1.45f;

/// A ring over the screen that is clear at its inner rim and opaque in the corners; the middle is never touched.
MeshData EdgeRing()
{
    MeshData ring = Shapes::Surface(RING_SIDES, 4, [](float u, float v) {
        return Vec3(std::cos(u * 2 * PI), std::sin(u * 2 * PI), 0) * Lerp(RING_INNER, RING_OUTER, v);
    });
    for (Vertex& vertex : ring.vertices) vertex.color.a = glm::smoothstep(0.0f, 0.85f, vertex.uv.y);
    return ring;
}

/// What the ring leaves of the screen, with the same rim, so that the two meet without a seam or an overlap.
MeshData Middle()
{
    return Shapes::Surface(RING_SIDES, 1, [](float u, float v) {
        return Vec3(std::cos(u * 2 * PI), std::sin(u * 2 * PI), 0) * (v * RING_INNER);
    });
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

std::shared_ptr<Texture> CameraEffects::Blurred(std::string shader, float strength, float height)
{
    const Vec2 screen = RenderTarget::BoundSize();
    const Vec2 size(height * screen.x / screen.y, height);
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

void CameraEffects::LayOver(std::shared_ptr<Texture> streaked, Color tint, Color flashed)
{
    const int layers = int(streaked != nullptr) + int(tint.a > 0) + int(flashed.a > 0);
    const Color streaks = Color::WHITE.WithAlpha(radialBlur.strength);
    if (layers == 0) return;
    if (layers == 1) {
        if (streaked) return CoverEdges(Overlay(std::move(streaked)), streaks);
        if (tint.a > 0) return CoverEdges(Overlay({}), tint);
        return DrawFullScreen(Overlay({}, "WHOLE").Set("uColor", flashed));
    }

    // A software renderer pays for every pass over a pixel, so effects that meet over the edges share one.
    Material material{"world/edges"};
    if (streaked) material.SetTexture("uTexture", std::move(streaked)).shader += " STREAKED";
    if (tint.a > 0) material.shader += " TINTED";
    if (flashed.a > 0) material.shader += " FLASHED";
    material.cull = Material::Cull::NONE;
    material.depthTest = false;
    material.Translucent(Material::Blend::PREMULTIPLIED);
    CoverEdges(material.Set("uStreaks", streaks).Set("uTint", tint).Set("uFlash", flashed), Color::WHITE);
    if (flashed.a <= 0) return;
    if (middle.Data().indices.empty()) middle = Mesh(Middle());
    DrawMesh(middle, Overlay({}).Set("uColor", flashed), Mat4(1), {});
}

void CameraEffects::Apply()
{
    std::shared_ptr<Texture> streaked;
    if (radialBlur.strength > 0) streaked = Blurred("world/blur RADIAL", radialBlur.strength, STREAKS_HEIGHT);
    // The even blur comes between the streaks and the rest, and it blurs a copy of the streaked picture.
    if (blur.strength > 0) {
        LayOver(std::exchange(streaked, nullptr), Color::CLEAR, Color::CLEAR);
        DrawFullScreen(Overlay(Blurred("world/blur", blur.strength, BLUR_HEIGHT), "WHOLE")
                           .Set("uColor", blurTint.WithAlpha(blur.strength)));
    }
    LayOver(std::move(streaked), vignetteColor.WithAlpha(vignetteColor.a * vignette.strength),
            Color::WHITE.WithAlpha(FLASH_OPACITY * flash.strength * flash.strength));
}

} // namespace tw
