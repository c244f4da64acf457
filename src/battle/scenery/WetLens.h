#pragma once

#include "engine/world/MeshRenderer.h"

namespace tw {

/// Drops that run down the camera's lens and dry. It hides its node until it is started, and again when dry.
class WetLens : public Behaviour {
public:
    static void Declare(Binder<WetLens>& bind);

    /// Does nothing while the lens is still wet.
    void StartWet();
    void StopWet() { endWet = true; }

private:
    void Awake() override;
    void OnEnable() override;

    void MakeFrames();
    Routine RunDown();
    Routine Dry();
    void SetWetness(float wetness);

    float wetTime = 1;
    float dryingTime = 1.5f;
    std::vector<std::shared_ptr<Texture>> sprayFrames;
    std::vector<std::shared_ptr<Texture>> sprayFramesCutout;
    /// In frames a second.
    float rundownSpeed = 72;
    bool ignoreTimeScale = false;
    Ref<MeshRenderer> overlay;
    bool endWet = true;
};

} // namespace tw
