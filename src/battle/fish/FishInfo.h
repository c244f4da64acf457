#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Signal.h"

namespace tw {

class Animator;
class FishModel;

/// The root of a fish in the world, whose template is "FishBody". Its animator has the flags "IsJump", "IsTouch",
/// "IsDisable", "IsCatch", "IsResult" and "IsChangeDir".
class FishInfo : public Behaviour {
public:
    static void Declare(Binder<FishInfo>& bind);

    /// Makes it a fish of that species.
    void SetReady(uint16_t fish_id);
    uint16_t fishID() const;

    Node& EndOfMouth() const;
    FishModel& Model() const { return *model; }
    Animator& GetAnimator() const { return *_animator; }

    /// "IsChangeDir" has made it start its turn.
    Signal<> onChangeDirection;

private:
    void Awake() override;

    void OnClick(bool pressed);
    void OnIdleState();
    void OnChangeDirState();

    Ref<FishModel> model;
    Ref<Animator> _animator;
};

} // namespace tw
