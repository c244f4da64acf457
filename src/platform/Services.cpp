/*
 * Builds the sets of services that Platform::Install takes. Local makes those that need only the
 * data folder, and Desktop starts from its result and adds the network, the device, notifications
 * and real sound. Several services work on `*deviceStore`, so it is made before them. The server's
 * name decides the preferences file and the scope of the identity service.
 */
#include "platform/Services.h"

#include "platform/desktop/CurlClient.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/OpenAlDevice.h"
#include "platform/local/FileLogs.h"

#include <fmt/format.h>

namespace tw {

namespace {
/// The host comes from the command line, so nothing of it may act as part of a path.
std::string PreferenceFileName(std::string_view server)
{
    if (server.empty()) return "preferences.db";
    std::string name = "preferences-";
    // "Host:80" gives "preferences-host%3a80.db", and a slash becomes "%2f". The letter is
    // unsigned because std::isalnum must not get a negative value.
    for (const unsigned char letter : server) {
        if (std::isalnum(letter) || letter == '.' || letter == '-')
            name += static_cast<char>(std::tolower(letter));
        else
            name += fmt::format("%{:02x}", letter);
    }
    return name + ".db";
}
} // namespace

Services Services::Desktop(const std::filesystem::path& dataFolder, std::string_view server)
{
    Services services = Local(dataFolder, server);
    services.http = std::make_unique<CurlClient>();
    services.device = std::make_unique<DesktopDevice>(*services.deviceStore);
    // Takes the place of the silent AudioDevice that Local put here.
    services.audio = std::make_unique<OpenAlDevice>();
    services.notifications = std::make_unique<DesktopNotifications>();
    return services;
}

Services Services::Local(const std::filesystem::path& dataFolder, std::string_view server)
{
    Services services;
    services.folder = std::make_unique<DataFolder>(dataFolder);
    const std::filesystem::path& root = services.folder->Path();
    services.clock = std::make_unique<SystemClock>();
    services.preferences = std::make_unique<PreferenceStore>(root / PreferenceFileName(server));
    services.deviceStore = std::make_unique<PreferenceStore>(root / "device.db");
    services.secrets = std::make_unique<ProtectedStore>(*services.deviceStore, root / "device.key");
    services.analytics = std::make_unique<FileAnalytics>(root / "analytics.log");
    services.crashLog = std::make_unique<FileCrashReporter>(root / "crash.log");
    // The file name doubles as the scope, so "Host" and "host" share one signed-in user. Changing
    // how it is built would also change the session keys and what IdToken gives.
    services.identity = std::make_unique<IdentityService>(*services.deviceStore, root, PreferenceFileName(server));
    services.games = std::make_unique<GamesService>(*services.deviceStore);
    services.ads = std::make_unique<AdsService>();
    services.audio = std::make_unique<AudioDevice>();
    return services;
}

} // namespace tw
