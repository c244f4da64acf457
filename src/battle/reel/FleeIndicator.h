#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/Singleton.h"

namespace tw {

/// Asks for a strike against a bolting fish: the knob dragged to the side that the fish is not running to.
class FleeIndicator : public CachedBehaviour {
public:
    static void Declare(Binder<FleeIndicator>& bind);

    /// Shows the arrow for a flight to the right (+1) or the left (-1). False when one is being asked for already.
    bool SetSwipe(int dir);
    void StopSwipe();

    /// Also hides the last strike's text.
    void InitSwipe();

    /// Each frame of reeling by hand, with whether the knob is on the proper side. A flight is struck once.
    void ProcessFleeSwipe(bool bSuccess);

    /// Whether a flight is under way, struck or not.
    bool Enabled() const { return bSwipeTime; }

private:
    void ShowArrow(bool shown);

    Ref<Node> arrowAniGO;
    /// The words that go with the arrow, which must not be mirrored with it.
    Ref<Node> arrowTextGO;
    Ref<Node> strikeTextGO;
    AudioClip boltClip;
    AudioClip successClip;

    bool bSwipeTime = false;
    bool bSwipeProcess = false;
};

} // namespace tw
