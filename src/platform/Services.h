#pragma once

#include "platform/AdsService.h"
#include "platform/AnalyticsService.h"
#include "platform/AudioDevice.h"
#include "platform/CrashReporter.h"
#include "platform/DataFolder.h"
#include "platform/DeviceService.h"
#include "platform/GamesService.h"
#include "platform/HttpClient.h"
#include "platform/IdentityService.h"
#include "platform/NotificationService.h"
#include "platform/PreferenceStore.h"
#include "platform/ProtectedStore.h"
#include "platform/WallClock.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace tw {

/// One of every service, for Platform::Install. Any may be replaced before that.
struct Services {
    /// Everything that this machine has. `server` is the host that the player named, or empty for the embedded server;
    /// each has preferences of its own. Throws PlatformError when the folder cannot be written or is in use.
    static Services Desktop(const std::filesystem::path& dataFolder, std::string_view server = {});

    /// The same without what reaches beyond the folder: `http`, `device` and `notifications` are left for the caller
    /// to fill, and `audio` is silent.
    static Services Local(const std::filesystem::path& dataFolder, std::string_view server = {});

    std::unique_ptr<DataFolder> folder;
    std::unique_ptr<WallClock> clock;
    std::unique_ptr<PreferenceStore> preferences;

    /// What belongs to the device and outlives a wipe of the preferences: its id, and the stand-in services' data.
    std::unique_ptr<PreferenceStore> deviceStore;

    std::unique_ptr<ProtectedStore> secrets;
    std::unique_ptr<AnalyticsService> analytics;
    std::unique_ptr<CrashReporter> crashLog;
    std::unique_ptr<IdentityService> identity;
    std::unique_ptr<GamesService> games;
    std::unique_ptr<AdsService> ads;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<DeviceService> device;
    std::unique_ptr<AudioDevice> audio;
    std::unique_ptr<NotificationService> notifications;
};

} // namespace tw
