#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/Singleton.h"

namespace tw {

class AniController;
class Text;

/// Asks for an upward swipe while the fish jumps, for as long as its arrow plays. A good one stuns the fish.
class JumpIndicator : public CachedBehaviour {
public:
    static void Declare(Binder<JumpIndicator>& bind);

    void SetJumpSwipe();

    /// Judges a movement of the pointer, in pixels with y up. A failed swipe may be tried again.
    void processJumpSwipe(float gapx, float gapy);

    /// Gives the fish its state after the jump.
    void OnJumpEnd();
    void StopSwipe();

private:
    void Succeed();

    /// The least length of a swipe, as a share of the screen's width.
    float jumpDragAmount = 0;
    Ref<AniController> arrowAni;
    Ref<Node> resultAni;
    Ref<Text> showPerfectText;
    AudioClip successClip;

    bool bSwipeTime = false;
    bool bSwipeSuccess = false;
};

} // namespace tw
