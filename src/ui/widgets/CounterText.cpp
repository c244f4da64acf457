/*
 * Counts a number up or down in a coroutine that takes one step a frame and writes each value
 * through the FixedText on the same node. That label needs a format, since its SetText changes
 * nothing without one. The ends, the span and the easing are read in each step, so a change made
 * during a count takes effect at once.
 */
#include "ui/widgets/CounterText.h"

#include "engine/markup/Binder.h"
#include "engine/motion/Ease.h"
#include "engine/scene/Time.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/FixedText.h"

namespace tw {

namespace {
Ease ToEase(CounterText::EaseType type)
{
    using enum CounterText::EaseType;
    return type == easeInQuad ? Ease::IN_QUAD : type == easeOutQuad ? Ease::OUT_QUAD : Ease::LINEAR;
}
} // namespace

TW_BEHAVIOUR(CounterText, CachedBehaviour)
{
    TW_FIELDS(easeType, playTime, delayTime, autoPlayOnEnable, start_number, end_number, audioClip);
    TW_HANDLERS(Play);
}

void CounterText::Show(auto value)
{
    Ref<FixedText>(Get<FixedText>())->SetText(value);
}

void CounterText::SetCounter(float from, float to, float duration, float delay, AudioClip clip)
{
    audioClip = clip;
    start_number = from;
    end_number = to;
    if (duration != KEEP) playTime = duration;
    if (delay != KEEP) delayTime = delay;
}

void CounterText::Init(float value)
{
    start_number = value;
    Show(value);
}

void CounterText::Play()
{
    StartRoutine(Count());
}

void CounterText::OnEnable()
{
    Show(start_number);
    if (autoPlayOnEnable) Play();
}

Routine CounterText::Count()
{
    _isPlaying = true;
    if (delayTime > 0) co_await Seconds(delayTime);
    if (audioClip && SoundManager::Instance()) SoundManager::Instance()->PlayEffect(audioClip);
    float elapsed = 0;
    do {
        const float share = Eased(ToEase(easeType), InverseLerp(0, playTime, elapsed));
        // Steps are cut to whole numbers: 0 to 5 shows 2 at a share of 0.5. The last Show passes
        // the end as it stands, fraction included.
        Show(int64_t(Lerp(start_number, end_number, share)));
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    } while (elapsed < playTime);
    Show(end_number);
    _isPlaying = false;
}

} // namespace tw
