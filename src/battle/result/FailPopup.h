#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedPopup.h"

namespace tw {

class ToggleObject;

/// Says how the fish was lost, and what to do next time. Closing it returns to the lobby.
class FailPopup : public StackedPopup {
public:
    static void Declare(Binder<FailPopup>& bind);

    /// It opens once the snapped line has begun to fall.
    static void Create();

    /// Refused until it has finished appearing.
    void Back() override;

private:
    Routine Init();
    void OpenWithGuide();
    void OnCompleteFail() { backEnabled = true; }
    static void OnBack();

    /// Hidden until it opens.
    Ref<Node> body;
    Ref<ToggleObject> guidePage;
    AudioClip failClip;

    bool backEnabled = false;
};

} // namespace tw
