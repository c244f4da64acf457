#pragma once

#include "foundation/Singleton.h"

namespace tw {

class Camera;
class RotateAround;

/// Shows the landed fish on its line, in the left part of the screen, beside the result.
class FishingResult : public SingletonBehaviour<FishingResult> {
public:
    static void Declare(Binder<FishingResult>& bind);

    /// Takes the fish from the ceremony.
    void SetResult();
    void SetResultEnable(bool enable);

    /// Where the line comes from meanwhile.
    Ref<Node> startLinePos;

    /// Only the display's own camera sees it, so that the fish stays sharp and bright before any blurred sea.
    static constexpr int LAYER = 8;

private:
    void LateUpdate() override;

    Routine Present(Ref<Node> fish, Quat pose);
    Vec3 StagePosition() const;

    /// The canvas units that the result's panel takes at the right, and those that a length of 1 covers.
    float panelWidth = 0;
    float fishLength = 1;
    /// How far the fish's nose points up, in degrees, and the seconds in which it moves into place.
    float noseUp = 0;
    float presentTime = 1;
    Ref<Camera> displayCamera;
    Ref<Node> stage;
    Ref<Node> fishPoint;
    Ref<Node> root;
    Ref<RotateAround> rat;
    float fishHeight = 1;
};

} // namespace tw
