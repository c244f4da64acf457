#pragma once

#include "core/Json.h"

#include <filesystem>

namespace tw::server {

/// A stretch of time in which every request is turned away with a message.
struct Outage {
    int64_t startTime = 0;
    /// 0 for no end.
    int64_t endTime = 0;
    std::string title;
    std::string text;
    std::string returnURL;

    TW_JSON_FIELDS(startTime, endTime, title, text, returnURL)
};

/// A message that the lobby shows after the login, between its times where it has any.
struct Notice {
    int32_t nIndex = 0;
    std::string titleText;
    std::string bodyURL;
    std::string bodyText;
    std::string redirectURL;
    int32_t actionType = 0;
    uint16_t shortcutID = 0;
    uint16_t shortcutDetail = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;

    TW_JSON_FIELDS(nIndex, titleText, bodyURL, bodyText, redirectURL, actionType, shortcutID, shortcutDetail, startTime,
                   endTime)
};

/// Whether an outage or a notice is in force.
template <class Timed>
bool IsInForce(const Timed& timed, int64_t now)
{
    return timed.startTime <= now && (timed.endTime == 0 || now < timed.endTime);
}

enum class ServerStatus { CLOSED, OPEN, OPTIONAL_UPDATE, FORCED_UPDATE };

/// What whoever runs the server decides: settings.json in its data folder, described in docs/server.md.
struct Settings {
    ServerStatus status = ServerStatus::OPEN;
    /// Shown while the status is CLOSED.
    std::string message;
    std::string updateURL;
    std::optional<Outage> maintenance;
    std::optional<Outage> closing;
    std::vector<Notice> notices;
    /// 0 for rewarded adverts only, 1 for interstitial ones as well.
    uint8_t adView = 0;
    /// Whether new accounts begin with the tutorial.
    bool tutorial = true;

    TW_JSON_FIELDS(status, message, updateURL, maintenance, closing, notices, adView, tutorial)
};

/// Follows the settings file, so that maintenance can be announced while the server runs.
class SettingsFile {
public:
    /// `defaults` hold for the keys that the file lacks, and for all while there is no file. Throws std::runtime_error
    /// for a file that cannot be read.
    SettingsFile(std::filesystem::path path, Settings defaults);

    /// Reads the file again when it has changed. A bad edit is logged, and the settings stay as they were.
    const Settings& Current();

    void SetDefaults(Settings settings);

private:
    void Read();

    std::filesystem::path path;
    std::filesystem::file_time_type readVersion;
    Settings defaults;
    Settings current;
};

} // namespace tw::server
