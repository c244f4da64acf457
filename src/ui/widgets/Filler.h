#pragma once

#include "engine/markup/Event.h"

namespace tw {

class Image;

/// Fills the image that it is on, or empties it, over a span of real time, and then says so.
class Filler : public Behaviour {
public:
    static void Declare(Binder<Filler>& bind);

    void Play() { StartRoutine(Run()); }
    void Stop() { StopAllRoutines(); }

    /// While set, its time stands still.
    bool Pause() const { return paused; }
    void SetPause(bool value) { paused = value; }

    Event<> onFinish;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    Routine Run();

    float fillTime = 1;
    bool inverse = false;
    bool fillOnEnable = false;
    float _fullGauge = 1;
    bool paused = false;
    Ref<Image> fillTarget;
};

} // namespace tw
