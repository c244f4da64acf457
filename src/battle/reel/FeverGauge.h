#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/Singleton.h"

namespace tw {

class AniController;
class Image;

/// The gauge that the fever spot fills, and the fever that it then starts and times.
class FeverGauge : public CachedBehaviour {
public:
    static void Declare(Binder<FeverGauge>& bind);

    /// FULL lasts only under automatic reeling, which never starts a fever.
    enum class Status { READY, FULL, FEVER };

    static constexpr float CURRENT_FEVER_MAX = 100;

    void StartBattle();

    /// One step up, or half a step down.
    void UpdateFeverGauge(bool increase);

    bool Updatable() const { return status == Status::READY; }
    bool FeverFull() const { return status == Status::FULL; }
    bool Fevering() const { return status == Status::FEVER; }

    void StartFever() { BeginFever(1); }
    void StopFever();

    /// The tutorial's: from half tension, and ten times as long.
    void StartGuideFever();

    /// The fever's effects on the gauges, the button and the camera.
    void SetDisplay(bool isOn);

    float CurrentFever() const { return currentFever; }
    void SetCurrentFever(float value) { currentFever = std::clamp(value, 0.0f, CURRENT_FEVER_MAX); }

    /// The end of the bar on the canvas.
    Vec3 GaugeEdgePosition() const { return feverEdge->Position(); }

private:
    void LateUpdate() override;
    void BeginFever(float durationFactor);
    Routine RunDown(float total);
    void SetGauge(float fill);

    Ref<Node> feverOnEffect;
    Ref<AniController> feverOnAni;
    Ref<Image> fillImage;
    Ref<Node> feverEdge;
    AudioClip feverClip;

    Status status = Status::READY;
    float currentFever = 0;
    float feverAreaPlusValue = 0;
    RoutineHandle fever;
};

} // namespace tw
