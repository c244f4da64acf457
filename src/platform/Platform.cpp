/*
 * Holds the one installed set of services and the queue of posted actions. Pump polls the network
 * and the device, runs what is queued and then saves both preference stores. The accessors go
 * through Get, which throws when the service is absent. The mutex guards the queue alone, not
 * `installed`.
 */
#include "platform/Platform.h"

#include "core/Faults.h"
#include "core/Shutdown.h"
#include "platform/Services.h"

#include <mutex>

namespace tw {

namespace {
using Actions = std::vector<std::function<void()>>;

std::unique_ptr<Services> installed;
std::mutex postedMutex;
Actions posted;

// Empties the queue under the lock and hands it over, so the actions run unlocked and may call
// Post themselves. What they post waits for the next Pump.
Actions TakePosted()
{
    const std::lock_guard lock(postedMutex);
    return std::exchange(posted, {});
}

void DropPosted()
{
    // Letting go of an action may post another, as an unanswered AccountChoice does.
    while (!TakePosted().empty()) {
    }
}

void SaveStores()
{
    if (installed->preferences) installed->preferences->Save();
    if (installed->deviceStore) installed->deviceStore->Save();
}

void Uninstall()
{
    // Actions may point into the services, as those of IdentityService capture `this`, so they are
    // dropped before the services are destroyed.
    DropPosted();
    // Now, while there is still a crash log to tell of a failure.
    if (installed) SaveStores();
    installed.reset();
    DropPosted();
}

template <class T>
T& Get(std::unique_ptr<T> Services::* service)
{
    // The set may be in place and still lack this service: Services::Local leaves `http`, `device`
    // and `notifications` empty.
    if (!installed || !(*installed.*service)) throw std::logic_error("a platform service is used but not installed");
    return *(*installed.*service);
}
} // namespace

void Platform::Install(Services services)
{
    Uninstall();
    installed = std::make_unique<Services>(std::move(services));
    AtShutdown(Uninstall);
}

bool Platform::IsInstalled()
{
    return installed != nullptr;
}

void Platform::Pump()
{
    if (!installed) return;
    if (installed->http) installed->http->Poll();
    if (installed->device) installed->device->Poll();
    for (const auto& action : TakePosted()) Guarded(action);
    // Comes last, so that what the actions changed is written in the same frame.
    SaveStores();
}

void Platform::Post(std::function<void()> action)
{
    const std::lock_guard lock(postedMutex);
    posted.push_back(std::move(action));
}

DataFolder& Platform::Folder()
{
    return Get(&Services::folder);
}

WallClock& Platform::Clock()
{
    return Get(&Services::clock);
}

HttpClient& Platform::Http()
{
    return Get(&Services::http);
}

PreferenceStore& Platform::Preferences()
{
    return Get(&Services::preferences);
}

ProtectedStore& Platform::Secrets()
{
    return Get(&Services::secrets);
}

DeviceService& Platform::Device()
{
    return Get(&Services::device);
}

AudioDevice& Platform::Audio()
{
    return Get(&Services::audio);
}

NotificationService& Platform::Notifications()
{
    return Get(&Services::notifications);
}

AnalyticsService& Platform::Analytics()
{
    return Get(&Services::analytics);
}

CrashReporter& Platform::CrashLog()
{
    return Get(&Services::crashLog);
}

IdentityService& Platform::Identity()
{
    return Get(&Services::identity);
}

GamesService& Platform::Games()
{
    return Get(&Services::games);
}

AdsService& Platform::Ads()
{
    return Get(&Services::ads);
}

} // namespace tw
