#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tw {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    std::string channel;
    std::string title;
    std::string text;

    /// Milliseconds since 1970 UTC, on the device's clock.
    int64_t fireTime = 0;
};

/// Reminders that the device shows at a set time, while the player is away from the game.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    /// Answers in a later Platform::Pump. After a refusal reminders are still taken, but never shown.
    void RequestPermission(std::function<void(bool granted)> onAnswer);

    /// One on a channel that has not been registered is never shown.
    virtual void Schedule(Notification notification) = 0;

    virtual void CancelAll() = 0;

private:
    virtual bool IsPermitted() const = 0;
};

} // namespace tw
