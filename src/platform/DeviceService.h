#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// Radians a second about the device's axes: x to the right, y up, z out of the screen.
struct RotationRate {
    float x = 0;
    float y = 0;
    float z = 0;
};

/// Pauses and vibrations in turn, beginning with a pause.
struct Waveform {
    static constexpr int ONCE = -1;

    /// Milliseconds.
    std::vector<int64_t> timings;

    /// The index from which the timings repeat until cancelled.
    int repeat = ONCE;

    static Waveform OneShot(int64_t millis) { return {{0, millis}}; }

    /// For how much longer the motor runs, that long after the start; 0 in a pause and after the end.
    int64_t VibrationLeftAt(int64_t millis) const;

    bool operator==(const Waveform&) const = default;
};

/// What the game asks of the device that it runs on. What the device lacks is left out quietly.
class DeviceService {
public:
    virtual ~DeviceService() = default;

    /// The same at every start, and after the preferences have been wiped.
    virtual std::string Id() const = 0;
    virtual std::string Model() const = 0;
    virtual std::string OperatingSystem() const = 0;

    /// The ISO 639 code ("en", "ko"), for Chinese with its script ("zh-Hans", "zh-Hant"); empty when undetermined.
    virtual std::string Language() const = 0;

    /// The three-letter ISO 3166 code ("BRA"); empty when undetermined.
    virtual std::string Region() const = 0;

    /// Loopback counts as a network, since the server may be on this machine.
    virtual bool IsNetworkReachable() const = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;

    /// Opens the page in the browser. Refuses, with false, whatever is no http or https address.
    bool OpenWebAddress(std::string_view address);

    /// Opens a new mail. Refuses, with false, whatever is no escaped "mailto:" address.
    bool OpenMailAddress(std::string_view address);

    virtual void SetKeepAwake(bool keepAwake) = 0;

    virtual void SetGyroscopeEnabled(bool enabled) = 0;

    /// Zero while the gyroscope is off.
    virtual RotationRate Gyroscope() const = 0;

    /// Replaces whatever is playing.
    virtual void Vibrate(Waveform waveform) = 0;
    virtual void CancelVibration() = 0;

    /// Asks the main loop to end after this frame.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }

    /// Runs in every Platform::Pump.
    virtual void Poll() {}

private:
    /// Hands a checked address to the program that the player has chosen for its kind.
    virtual bool Open(const std::string& address) = 0;

    bool quitRequested = false;
};

} // namespace tw
