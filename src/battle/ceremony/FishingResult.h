#pragma once

#include "foundation/Singleton.h"

namespace tw {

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

private:
    Ref<Node> fishPoint;
    Ref<Node> root;
    Ref<RotateAround> rat;
};

} // namespace tw
