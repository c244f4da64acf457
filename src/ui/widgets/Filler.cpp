/*
 * Moves an image's fill amount by unscaled time in a coroutine, then raises onFinish.
 */
#include "ui/widgets/Filler.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Image.h"

namespace tw {

TW_BEHAVIOUR(Filler, Behaviour)
{
    TW_FIELDS(fillTime, inverse, fillOnEnable, _fullGauge, onFinish);
    TW_HANDLERS(Play, Stop, SetPause);
}

void Filler::Awake()
{
    fillTarget = Get<Image>();
}

void Filler::OnEnable()
{
    fillTarget->SetFillAmount(inverse ? _fullGauge : 0);
    if (fillOnEnable) Play();
}

Routine Filler::Run()
{
    // The speed is that of a whole gauge: with a fillTime of 2 and a _fullGauge of 0.5, filling
    // ends after one second. A fillTime of zero skips the loop and goes straight to the goal.
    const float goal = inverse ? 0 : Clamp01(_fullGauge);
    for (float time = inverse ? fillTime : 0; fillTime > 0;) {
        const float amount = time / fillTime;
        if (inverse ? amount <= goal : amount >= goal) break;
        fillTarget->SetFillAmount(amount);
        if (!paused) time += inverse ? -Time::UnscaledDeltaTime() : Time::UnscaledDeltaTime();
        co_await NextFrame();
    }
    fillTarget->SetFillAmount(goal);
    onFinish();
}

} // namespace tw
