#pragma once

#include "foundation/Singleton.h"

namespace tw {

/// Schedules the reminders whenever the player leaves the fishing scene for something else, and cancels them on return.
class NotificationManager : public SingletonBehaviour<NotificationManager> {
private:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { OnBackground(); }

    void OnBackground();
    void OnForeground();

    /// Whether the channel is registered and the permission request has been answered.
    bool Initialized = false;
};

} // namespace tw
