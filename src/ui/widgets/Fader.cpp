/*
 * Raises a widget's alpha evenly from 0 to 1, frame by frame, and then calls back.
 */
#include "ui/widgets/Fader.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"

namespace tw {

TW_BEHAVIOUR(Fader, Behaviour) {}

void Fader::OnEnable()
{
    constexpr float USUAL_TIME = 3;
    StartFadeIn(USUAL_TIME, {});
}

void Fader::StartFadeIn(float time, Action finished)
{
    onFadeInFinished = std::move(finished);
    fading.Stop();
    fading = StartRoutine(FadeIn(time));
}

Routine Fader::FadeIn(float time)
{
    const Ref<Widget> fadeObject = Get<Widget>();
    // At least 1, so a time of zero gives full alpha in the first step.
    const float frames = std::max(time * Time::FRAME_RATE, 1.0f);
    fadeObject->SetAlpha(0);
    for (int frame = 1; fadeObject->Alpha() < 1; ++frame) {
        fadeObject->SetAlpha(Clamp01(float(frame) / frames));
        co_await NextFrame();
    }
    // A copy, since the callback may start a fade that replaces the stored one.
    if (const Action finished = onFadeInFinished) finished();
}

} // namespace tw
