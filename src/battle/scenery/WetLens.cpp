/*
 * Shows a wet lens by playing baked drop textures on an overlay while its strength fades. Awake
 * bakes the textures and switches the node off; StartWet switches it on, and OnEnable runs RunDown
 * for the textures beside Dry for the strength. When the lens is dry, or once StopWet has set
 * endWet, Dry switches the node off again.
 */
#include "battle/scenery/WetLens.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"

namespace tw {

namespace {
constexpr float WET_REFRACTION = 0.5f;
constexpr float WET_TRANSPARENCY = 0.01f;
constexpr int FRAME_COUNT = 48;
constexpr glm::ivec2 FRAME_SIZE(160, 90);
} // namespace

TW_BEHAVIOUR(WetLens, Behaviour)
{
    TW_FIELDS(wetTime, dryingTime, rundownSpeed, ignoreTimeScale, overlay);
    TW_HANDLERS(StartWet, StopWet);
}

void WetLens::Awake()
{
    Material& airLensMaterial = overlay->material.Translucent();
    airLensMaterial.depthTest = false;
    airLensMaterial.queue = Material::OVERLAY;
    MakeFrames();
    SetActive(false);
}

void WetLens::MakeFrames()
{
    for (int i = 0; i < FRAME_COUNT; ++i) {
        const auto frame = [i](std::string shader) {
            return Texture::Baked(FRAME_SIZE.x, FRAME_SIZE.y,
                                  Material{std::move(shader)}.Set("uProgress", float(i) / FRAME_COUNT));
        };
        sprayFrames.push_back(frame("scenery/drops"));
        sprayFramesCutout.push_back(frame("scenery/drops CUTOUT"));
    }
}

void WetLens::StartWet()
{
    if (endWet) SetActive(true);
}

void WetLens::OnEnable()
{
    StartRoutine(RunDown());
    StartRoutine(Dry());
}

Routine WetLens::RunDown()
{
    // Stops one short, so 47 of the 48 textures are shown, over about 0.65 seconds at 72 a second.
    for (size_t i = 0; i + 1 < sprayFrames.size(); ++i) {
        overlay->material.SetTexture("_CutoutReferenceTexture", sprayFramesCutout[i])
            .SetTexture("_Normal", sprayFrames[i]);
        co_await Seconds(1 / rundownSpeed);
    }
}

Routine WetLens::Dry()
{
    float elapsed = 0;
    for (endWet = false; !endWet;) {
        elapsed += ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
        // With wetTime 1 and dryingTime 1.5, the wetness is 1 up to 1 second, 0.5 at 1.75 and 0
        // from 2.5.
        const float wetness = elapsed <= wetTime ? 1 : 1 - Clamp01((elapsed - wetTime) / dryingTime);
        SetWetness(wetness);
        // Set before the wait, so a StopWet during the wait is not overwritten and ends the loop.
        endWet = wetness <= 0;
        co_await NextFrame();
    }
    SetActive(false);
}

void WetLens::SetWetness(float wetness)
{
    overlay->material.Set("_Refraction", WET_REFRACTION * wetness).Set("_Transparency", WET_TRANSPARENCY * wetness);
}

} // namespace tw
