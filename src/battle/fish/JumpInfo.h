#pragma once

#include "engine/scene/Node.h"

namespace tw {

class Animator;

/// One style of jump. Shown, it plays its clip on a heading of chance, throws up the splashes, and hides again.
class JumpInfo : public Behaviour {
public:
    static void Declare(Binder<JumpInfo>& bind);

    /// The short leap at the hook set, in place of its own clip.
    void PlayFirstJump();

    /// Carries the fish, and is what the clips move.
    Ref<Node> sizemaker;

private:
    void OnEnable() override;

    void SetAnimation();
    void OnJumpEnd();
    void OnNormalUpEffect();
    void OnNormalDnEffect();
    void OnBigUpEffect();
    void OnBigDnEffect();
    void OnSpEffect();
    void ShowSplash(Node& splash, Vec3 scale);

    Vec3 upScale{1};
    Vec3 dnScale{1};
    Vec3 spScale{1};
    Ref<Animator> animator;
};

} // namespace tw
