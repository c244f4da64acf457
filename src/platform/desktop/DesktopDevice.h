#pragma once

#include "platform/DeviceService.h"
#include "platform/desktop/SystemLocale.h"

#include <memory>

namespace tw {

class PreferenceStore;

/// The machine that the game runs on. The gyroscope and the motor are whichever SDL finds first, if any.
class DesktopDevice final : public DeviceService {
public:
    /// Keeps the device id in `store`.
    explicit DesktopDevice(PreferenceStore& store);
    ~DesktopDevice() override;

    std::string Id() const override { return id; }
    std::string Model() const override { return model; }
    std::string OperatingSystem() const override;
    std::string Language() const override { return locale.language; }
    std::string Region() const override { return locale.region; }
    bool IsNetworkReachable() const override;
    std::string Clipboard() const override;
    void SetClipboard(std::string_view text) override;
    void SetKeepAwake(bool keepAwake) override;
    void SetGyroscopeEnabled(bool enabled) override;
    RotationRate Gyroscope() const override;
    void Vibrate(Waveform waveform) override;
    void CancelVibration() override;
    void Poll() override;

private:
    class Sensor;
    class Motor;

    bool Open(const std::string& address) override;

    std::string id;
    std::string model;
    SystemLocale locale = SystemLocale::FromEnvironment();
    std::unique_ptr<Sensor> gyroscope;
    std::unique_ptr<Motor> motor;
};

} // namespace tw
