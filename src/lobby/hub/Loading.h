#pragma once

#include "engine/scene/Node.h"

namespace tw {

/// A cover for the whole screen that fades in, waits for whoever put it up, fades out and removes itself.
class Loading : public Behaviour {
public:
    static void Declare(Binder<Loading>& bind);

    void Init();

    /// Becomes true when the screen is covered. Clear it to let the cover go.
    bool checkLoad = false;

private:
    void OnCompleteFadeIn();
    void OnCompleteFadeOut() { DestroyNode(); }
    Routine WaitForLoad();

    Ref<Node> fadeInGO;
    Ref<Node> fadeOutGO;
};

} // namespace tw
