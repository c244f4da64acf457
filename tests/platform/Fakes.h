/*
 * Lets a test set the time, the device and the network's answers, and read back what the game
 * sent, scheduled or logged. FakeServices puts the fakes over the local services, and As gets one
 * back from the interface that the game uses. Their state is in public fields, so a test changes
 * it directly between calls. TemporaryFolder can supply the folder and has to last as long as the
 * services that use it.
 */
#pragma once

#include "platform/Platform.h"
#include "platform/Services.h"

#include <cstdlib>
#include <functional>

// Services that a test controls and inspects, in place of those that reach beyond the data folder.
namespace tw {

class ManualClock final : public WallClock {
public:
    int64_t NowMillis() const override { return now; }
    // The offset is that of the moment `at`, not of `now`, so summer and winter times can differ.
    // Once `offsetAt` is set, `utcOffset` is ignored.
    int64_t UtcOffsetMillis(int64_t at) const override { return offsetAt ? offsetAt(at) : utcOffset; }

    /// Noon UTC on Wednesday 14 January 2026.
    int64_t now = 1'768'392'000'000;
    int64_t utcOffset = 0;
    /// In place of `utcOffset`, for a region whose clocks change.
    std::function<int64_t(int64_t)> offsetAt;
};

/// Hands every request to `handler`, which may complete it at once, later or never.
class FakeHttp final : public HttpClient {
public:
    // While this is empty, each request fails at once with "no server".
    std::function<void(const HttpRequest&, Completion)> handler;
    std::vector<HttpRequest> requests;

private:
    void Start(HttpRequest request, Completion complete) override
    {
        // Recorded before the handler runs: completing at once may lead to a further request, and
        // the list must keep the order of sending.
        requests.push_back(request);
        if (handler)
            handler(request, std::move(complete));
        else
            complete({.error = "no server"});
    }
};

class FakeDevice final : public DeviceService {
public:
    std::string Id() const override { return id; }
    std::string Model() const override { return "Test device"; }
    std::string OperatingSystem() const override { return "Test system"; }
    std::string Language() const override { return language; }
    std::string Region() const override { return region; }
    bool IsNetworkReachable() const override { return reachable; }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(std::string_view text) override { clipboard = text; }
    void SetKeepAwake(bool value) override { keepAwake = value; }
    void SetGyroscopeEnabled(bool value) override { gyroscopeEnabled = value; }
    // Gives a default rate while switched off, so setting `rotation` has no effect until the
    // gyroscope is enabled.
    RotationRate Gyroscope() const override { return gyroscopeEnabled ? rotation : RotationRate{}; }
    void Vibrate(Waveform waveform) override { vibrations.push_back(std::move(waveform)); }
    void CancelVibration() override { ++vibrationCancels; }

    std::string id = "test-device";
    std::string language = "en";
    std::string region = "GBR";
    bool reachable = true;
    std::string clipboard;
    bool keepAwake = false;
    bool gyroscopeEnabled = false;
    RotationRate rotation;
    std::vector<Waveform> vibrations;
    int vibrationCancels = 0;
    std::vector<std::string> opened;

private:
    bool Open(const std::string& address) override
    {
        opened.push_back(address);
        return true;
    }
};

class RecordedNotifications final : public NotificationService {
public:
    void RegisterChannel(const NotificationChannel& channel) override { channels.push_back(channel); }
    // Kept whatever its due time and whatever `permitted` says; CancelAll empties this list but
    // leaves the channels.
    void Schedule(Notification notification) override { scheduled.push_back(std::move(notification)); }
    void CancelAll() override { scheduled.clear(); }

    std::vector<NotificationChannel> channels;
    std::vector<Notification> scheduled;
    bool permitted = true;

private:
    bool IsPermitted() const override { return permitted; }
};

class RecordedAnalytics final : public AnalyticsService {
public:
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override
    {
        // The reference stays valid because nothing else is added to `events` while the parameters
        // are appended.
        std::string& event = events.emplace_back(name);
        for (const auto& parameter : parameters) event += " " + parameter.name + "=" + std::to_string(parameter.value);
    }

    /// As "NAME parameter=value".
    std::vector<std::string> events;
};

/// The local services on that folder, with the fakes above for the rest.
inline Services FakeServices(const std::filesystem::path& folder, std::string_view server = {})
{
    // Services that are not replaced below stay the local ones.
    Services services = Services::Local(folder, server);
    services.clock = std::make_unique<ManualClock>();
    services.http = std::make_unique<FakeHttp>();
    services.device = std::make_unique<FakeDevice>();
    services.notifications = std::make_unique<RecordedNotifications>();
    services.analytics = std::make_unique<RecordedAnalytics>();
    return services;
}

/// The installed fake behind a service: `As<FakeDevice>(Platform::Device())`.
template <class Fake, class Service>
Fake& As(Service& service)
{
    // Throws std::bad_cast if another type is installed, such as a real device in place of the
    // fake.
    return dynamic_cast<Fake&>(service);
}

/// A new, empty folder that is deleted with this object.
class TemporaryFolder {
public:
    TemporaryFolder()
    {
        // mkdtemp writes the final name over the X's, so it needs a buffer that it may change.
        std::string pattern = std::filesystem::temp_directory_path() / "tidewhirl-XXXXXX";
        // Throwing here means that the destructor will not run, so nothing is deleted when no
        // folder was made.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        path = pattern;
    }
    // A copy would delete the folder while the other object still relies on it.
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    ~TemporaryFolder()
    {
        // With an error code a failed deletion does not throw; an exception leaving a destructor
        // would end the whole test program.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

} // namespace tw
