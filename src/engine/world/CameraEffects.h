#pragma once

#include "engine/gfx/Mesh.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/scene/Node.h"

namespace tw {

/// Image effects for the camera on the same node. Each eases in and out in real time, and costs nothing while off.
class CameraEffects : public Behaviour {
public:
    static void Declare(Binder<CameraEffects>& bind);

    bool Blur() const { return blur.on; }
    void SetBlur(bool on) { blur.on = on; }

    /// Streaks the edges of the picture and leaves its middle sharp.
    bool RadialBlur() const { return radialBlur.on; }
    void SetRadialBlur(bool on) { radialBlur.on = on; }

    bool Vignette() const { return vignette.on; }
    void SetVignette(bool on) { vignette.on = on; }

    /// Switching it on whitens the picture once, briefly.
    bool Flash() const { return flash.on; }
    void SetFlash(bool on);

    /// Changes the picture in the bound target.
    void Apply();

    /// Multiplies the blurred picture, which dims it at no further cost.
    Color blurTint;
    Color vignetteColor = Color::FromHex(0x04101E, 0.55f);

private:
    struct Effect {
        bool on = false;
        float strength = 0;
    };

    void Update() override;
    /// A blurred copy of the picture in the bound target, that many pixels tall.
    std::shared_ptr<Texture> Blurred(std::string shader, float strength, float height);
    void CoverEdges(Material material, Color color);
    /// Lays the streaked picture (if any), the tint and the flash over the picture, in that order.
    void LayOver(std::shared_ptr<Texture> streaked, Color tint, Color flashed);

    Effect blur;
    Effect radialBlur;
    Effect vignette;
    Effect flash;
    std::optional<RenderTarget> copy;
    std::optional<RenderTarget> blurred;
    Mesh edges;
    Mesh middle;
};

} // namespace tw
