#pragma once

#include <functional>

namespace tw {

class AdsService;
class AnalyticsService;
class AudioDevice;
class CrashReporter;
class DataFolder;
class DeviceService;
class GamesService;
class HttpClient;
class IdentityService;
class NotificationService;
class PreferenceStore;
class ProtectedStore;
class WallClock;
struct Services;

/// The way to the services of the machine. Include the header of the one that you call, which is named after its class.
/// No service calls back inside the call that started the work: every callback runs in Pump, on the main thread.
namespace Platform {

/// Puts the services in place until the next shutdown. Do it first, so that they are the last thing to go.
void Install(Services services);
bool IsInstalled();

/// Once a frame: runs the callbacks that are due, each under Guarded, and writes changed preferences to disk.
void Pump();

/// Has the next Pump run the action. Any thread may call it. What has not run by the shutdown is dropped.
void Post(std::function<void()> action);

DataFolder& Folder();
WallClock& Clock();
HttpClient& Http();
PreferenceStore& Preferences();
ProtectedStore& Secrets();
DeviceService& Device();
AudioDevice& Audio();
NotificationService& Notifications();
AnalyticsService& Analytics();
CrashReporter& CrashLog();
IdentityService& Identity();
GamesService& Games();
AdsService& Ads();

} // namespace Platform

} // namespace tw
