#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedPopup.h"

namespace tw {

/// Greets a new season. It is part of the pass screen's template.
class PassStartPopup : public StackedPopup {
public:
    static void Declare(Binder<PassStartPopup>& bind);

    /// Refused until the animation has ended.
    void Back() override;

private:
    void OnEnable() override;
    void OnCompleteAni();

    Ref<Node> tapToContinueGO;
    AudioClip effectClip;
    bool backEnabled = false;
};

} // namespace tw
