/*
 * Runs one tween sequence forwards to open a popup and backwards to close it. Status guards the
 * way: completion sets STANDBY, which lets Back and a waiting Close proceed, and the rewind ends
 * in OnDisappearEnd, which takes the popup off the stack.
 */
#include "ui/stack/AnimatedPopup.h"

#include "engine/markup/Binder.h"

namespace tw {

namespace {

constexpr float fadeDuration = 0.15f;
constexpr float scaleDuration = 0.15f;
constexpr float OPENING_SCALE = 1.1f;

} // namespace

TW_BEHAVIOUR(AnimatedPopup, StackedPopup)
{
    TW_FIELDS(disableScaleEffects);
    TW_HANDLERS(Close, OnDisappearEnd);
}

void AnimatedPopup::Awake()
{
    Node* const scaleTrans = GetNode().Find("rt_base");
    if (!scaleTrans) throw std::logic_error(GetNode().Path() + " has no child 'rt_base'");

    mySequence = Tween::Sequence(*this)
                     .Append(Tween::Fade(*this, 1, fadeDuration).From(0))
                     .Append(Tween::Scale(*scaleTrans, 1, scaleDuration).From(disableScaleEffects ? 1 : OPENING_SCALE))
                     .SetUnscaled()
                     .OnComplete([this] { status = Status::STANDBY; })
                     .OnRewind([this] { OnDisappearEnd(); });
}

void AnimatedPopup::OnEnable()
{
    if (status == Status::SHOW) mySequence.Restart();
}

void AnimatedPopup::Close()
{
    StartRoutine(CloseWhenOpen());
}

Routine AnimatedPopup::CloseWhenOpen()
{
    co_await Until([this] { return ButtonActivity(); });
    status = Status::HIDE;
    mySequence.PlayBackwards();
}

void AnimatedPopup::Back()
{
    if (ButtonActivity()) StackedPopup::Back();
}

void AnimatedPopup::CloseAtOnce()
{
    // Stops the sequence first, so that it does not run on after the close.
    mySequence.Pause();
    OnDisappearEnd();
}

void AnimatedPopup::OnDisappearEnd()
{
    // Reset before closing, so that a popup that is only hidden animates again when next enabled.
    status = Status::SHOW;
    StackedPopup::Back();
}

} // namespace tw
