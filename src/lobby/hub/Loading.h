#pragma once

#include "engine/scene/Node.h"
#include "ui/SceneCover.h"

namespace tw {

/// A cover for the whole screen that fades in, waits for whoever put it up, fades out and removes itself.
class Loading : public Behaviour, public SceneCover {
public:
    static void Declare(Binder<Loading>& bind);

    void Init() override;
    bool Covered() const override { return checkLoad; }
    void Uncover() override { checkLoad = false; }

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
