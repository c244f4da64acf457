#pragma once

#include "engine/scene/Component.h"

namespace tw {

class Animator;

/// Starts or steers the animator on its node, which it shows first, and passes the clips' events on to the callbacks
/// of the latest call.
class AniController : public Behaviour {
public:
    static void Declare(Binder<AniController>& bind);

    /// Plays from the start of the default state.
    void PlayAni(Action onStart, Action onUpdate, Action onComplete);
    void PlayAni(Action onComplete = {}) { PlayAni({}, {}, std::move(onComplete)); }

    void SetBool(const std::string& param, bool value, Action onUpdate, Action onComplete);
    void SetBool(const std::string& param, bool value, Action onComplete = {});
    void SetTrigger(const std::string& param, Action onComplete = {});

    void OnStartEvent() { Run(_onStart); }
    void OnUpdateEvent() { Run(_onUpdate); }
    void OnCompleteEvent() { Run(_onComplete); }

private:
    /// Takes a copy, because a callback often starts the next animation and so replaces itself.
    static void Run(Action callback);

    Animator& Prepare(Action onStart, Action onUpdate, Action onComplete);

    Action _onStart;
    Action _onUpdate;
    Action _onComplete;
};

} // namespace tw
