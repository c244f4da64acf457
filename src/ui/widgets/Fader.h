#pragma once

#include "engine/scene/Component.h"

namespace tw {

/// Fades its widget in whenever that is shown. It counts frames, so slow frames lengthen the fade.
class Fader : public Behaviour {
public:
    static void Declare(Binder<Fader>& bind);

    void StartFadeIn(float time, Action finished);

private:
    void OnEnable() override;
    Routine FadeIn(float time);

    Action onFadeInFinished;
    RoutineHandle fading;
};

} // namespace tw
