#pragma once

#include "platform/NotificationService.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace tw {

/// Shows reminders on the desktop through notify-send. A desktop keeps no schedule for a program, so they come while
/// the game is minimised and end when it quits.
class DesktopNotifications final : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(Notification notification) override;
    void CancelAll() override;

private:
    bool IsPermitted() const override;
    void Run(const std::stop_token& stop);

    std::set<std::string> channels;
    std::mutex mutex;
    std::condition_variable_any changed;
    std::multimap<int64_t, Notification> byFireTime;
    std::jthread thread;
};

} // namespace tw
