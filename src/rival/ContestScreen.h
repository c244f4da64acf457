#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedUI.h"

namespace tw {

/// A full screen whose content comes from the server, and is good only until some countdown ends.
class ContestScreen : public StackedUI {
public:
    static void Declare(Binder<ContestScreen>& bind);

    /// Ignored while it waits for the server.
    void Back() override;

protected:
    /// While false, the loading indicator shows and Back is ignored.
    void SetInitialized(bool initialized);
    bool Blocked() const { return touchBlock; }

    /// Stops waiting, and closes the screen as soon as nothing lies above it.
    void Leave();
    bool Leaving() const { return leaving; }

private:
    void OnEnable() override;
    void Update() override;
    void OnDestroy() override;

    AudioClip bgm;
    bool touchBlock = false;
    bool leaving = false;
    /// Its own fade has been asked for.
    bool closing = false;
};

} // namespace tw
