/*
 * Keeps notifications in `byFireTime`, earliest first, and shows each from a thread when its time
 * comes. Schedule adds to the map and starts the thread the first time, while Run sleeps on
 * `changed`; the mutex guards the map between them.
 */
#include "platform/desktop/DesktopNotifications.h"

#include "platform/WallClock.h"
#include "platform/desktop/Programs.h"

#include <chrono>

namespace tw {

namespace {
constexpr const char* PROGRAM = "notify-send";
}

void DesktopNotifications::RegisterChannel(const NotificationChannel& channel)
{
    channels.insert(channel.id);
}

void DesktopNotifications::Schedule(Notification notification)
{
    // A channel has to be registered first, or its notifications are dropped.
    if (!channels.contains(notification.channel)) return;
    const std::lock_guard lock(mutex);
    byFireTime.emplace(notification.fireTime, notification);
    changed.notify_one();
    if (!thread.joinable()) thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

void DesktopNotifications::CancelAll()
{
    const std::lock_guard lock(mutex);
    byFireTime.clear();
}

bool DesktopNotifications::IsPermitted() const
{
    return IsProgramInstalled(PROGRAM);
}

void DesktopNotifications::Run(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !byFireTime.empty(); }) && !stop.stop_requested()) {
        const int64_t next = byFireTime.begin()->first;
        if (next > SystemClock().NowMillis()) {
            const std::chrono::system_clock::time_point due{std::chrono::milliseconds(next)};
            // Wakes early if the earliest time changes: while 5000 is awaited, an entry for 3000
            // sends the loop round to wait for that.
            changed.wait_until(lock, stop, due,
                               [&] { return byFireTime.empty() || byFireTime.begin()->first != next; });
            continue;
        }
        const Notification due = std::move(byFireTime.extract(byFireTime.begin()).mapped());
        // The "--" keeps a title that begins with a dash from being read as an option.
        StartProgram({PROGRAM, "--app-name=Tidewhirl", "--", due.title, due.text});
    }
}

} // namespace tw
