#include "ui/widgets/Controls.h"

#include "engine/markup/Binder.h"
#include "engine/motion/TweenAnimation.h"

namespace tw {

TW_BEHAVIOUR(ToggleEx, Toggle)
{
    TW_OPTIONAL(alphaGroup);
}

void ToggleEx::Awake()
{
    Toggle::Awake();
    if (alphaGroup) alphaGroup->SetAlpha(IsOn() ? 1 : 0);
    onValueChanged.Connect(this, &ToggleEx::OnValueChanged);
}

void ToggleEx::OnValueChanged(bool)
{
    // An earlier listener may have switched it again, so the present value counts and not the event's.
    if (alphaGroup) alphaGroup->SetAlpha(IsOn() ? 1 : 0);
    if (auto* tween = Get<TweenAnimation>(); tween && IsOn()) tween->Restart();
}

TW_BEHAVIOUR(OneShotButton, Button) {}

void OneShotButton::Activate()
{
    if (!std::exchange(processing, true)) Button::Activate();
}

TW_BEHAVIOUR(TouchEventPass, Behaviour)
{
    TW_OPTIONAL(target);
}

void TouchEventPass::Pass(void (PressListener::*event)(const Pointer&), const Pointer& pointer) const
{
    if (auto* listener = target ? target->Get<PressListener>() : nullptr) (listener->*event)(pointer);
}

} // namespace tw
