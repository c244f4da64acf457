/*
 * Starts animations on the node's Animator and stores the callbacks that go with them. Every
 * public starter goes through Prepare, which activates the node before the Animator is touched.
 */
#include "ui/widgets/AniController.h"

#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"

namespace tw {

TW_BEHAVIOUR(AniController, Behaviour)
{
    TW_HANDLERS(OnStartEvent, OnUpdateEvent, OnCompleteEvent);
}

void AniController::PlayAni(Action onStart, Action onUpdate, Action onComplete)
{
    // Read before Prepare, which activates the node. Only an animation that was already showing
    // needs the Rebind.
    const bool wasShowing = ActiveInHierarchy();
    Animator& animator = Prepare(std::move(onStart), std::move(onUpdate), std::move(onComplete));
    if (wasShowing) animator.Rebind();
    animator.SetEnabled(true);
}

void AniController::SetBool(const std::string& param, bool value, Action onUpdate, Action onComplete)
{
    Prepare({}, std::move(onUpdate), std::move(onComplete)).SetBool(param, value);
}

void AniController::SetBool(const std::string& param, bool value, Action onComplete)
{
    SetBool(param, value, {}, std::move(onComplete));
}

void AniController::SetTrigger(const std::string& param, Action onComplete)
{
    Prepare({}, {}, std::move(onComplete)).SetTrigger(param);
}

void AniController::Run(Action callback)
{
    // The callback is held by value, so it may start another animation, replacing the stored ones,
    // while it runs.
    if (callback) callback();
}

Animator& AniController::Prepare(Action onStart, Action onUpdate, Action onComplete)
{
    // All three are replaced, even by empty ones, so callbacks from an earlier call cannot fire
    // for this one.
    _onStart = std::move(onStart);
    _onUpdate = std::move(onUpdate);
    _onComplete = std::move(onComplete);
    SetActive(true);
    return *Ref<Animator>(Get<Animator>());
}

} // namespace tw
