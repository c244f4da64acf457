#pragma once

#include "engine/motion/Tween.h"
#include "ui/stack/StackedPopup.h"

namespace tw {

/// A popup that fades in, then settles from slightly too large, and closes by playing that backwards. The part that
/// scales is its child "rt_base". Overrides of Awake and OnEnable call these first.
class AnimatedPopup : public StackedPopup {
public:
    static void Declare(Binder<AnimatedPopup>& bind);

    /// SHOW is opening, or at rest after a close; STANDBY is fully open.
    enum class Status { SHOW, STANDBY, HIDE };

    /// Whether its buttons should act: not during the animations.
    bool ButtonActivity() const { return status == Status::STANDBY; }

    /// Closes it with the animation, once it has finished opening.
    virtual void Close();

    /// Closes it at once, but only when it is fully open.
    void Back() override;
    void OnBackKey() override { Close(); }
    void CloseAtOnce() override;

protected:
    void Awake() override;
    void OnEnable() override;

    Status status = Status::SHOW;

private:
    Routine CloseWhenOpen();
    void OnDisappearEnd();

    bool disableScaleEffects = false;
    Tween mySequence;
};

} // namespace tw
