/*
 * Tells the game about its computer and works the clipboard, gyroscope and motor, through Linux,
 * SDL and other programs. The id and model are settled at construction, the id being made and
 * stored if the store has none. A Sensor exists only while the gyroscope is enabled, whereas the
 * Motor is made at the first Vibrate and then kept. Poll has to be called regularly, because a
 * waveform's later pulses start there.
 */
#include "platform/desktop/DesktopDevice.h"

#include "core/Strings.h"
#include "platform/PreferenceStore.h"
#include "platform/Window.h"
#include "platform/desktop/Programs.h"
#include "platform/local/SecureRandom.h"

#include <SDL.h>
#include <fmt/format.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <fstream>

namespace tw {

namespace {
constexpr std::string_view ID_KEY = "device/id";
constexpr float MOTOR_STRENGTH = 0.6f;

// Gives an empty string when the file is missing or unreadable, which ReadModel takes as no name.
std::string FirstLineOf(const char* path)
{
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return std::string(Trim(line));
}

utsname Kernel()
{
    // Zeroed, so that the names are empty strings should uname fail.
    utsname names{};
    uname(&names);
    return names;
}

std::string ReadModel()
{
    const std::string product = FirstLineOf("/sys/class/dmi/id/product_name");
    // A machine without a product name becomes, for instance, "PC (x86_64)".
    return product.empty() ? fmt::format("PC ({})", Kernel().machine) : product;
}

/// Holds one part of SDL started.
class SdlSystem {
public:
    // A part that failed to start is kept as 0, so the destructor stops only what this object
    // started.
    explicit SdlSystem(Uint32 part) : part(SDL_InitSubSystem(part) == 0 ? part : 0) {}
    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;
    ~SdlSystem() { SDL_QuitSubSystem(part); }

private:
    Uint32 part;
};
} // namespace

class DesktopDevice::Sensor {
public:
    Sensor()
    {
        // Goes on past a gyroscope that will not open and stops at the first that does.
        for (int i = 0; i < SDL_NumSensors() && !sensor; ++i)
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_GYRO) sensor.reset(SDL_SensorOpen(i));
    }

    RotationRate Read() const
    {
        float rates[3]{};
        if (sensor) SDL_SensorGetData(sensor.get(), rates, 3);
        return {rates[0], rates[1], rates[2]};
    }

private:
    // Declared before `sensor`, so that the part is started before the constructor searches and
    // stopped after the sensor is closed. Motor relies on the same order.
    SdlSystem system{SDL_INIT_SENSOR};
    std::unique_ptr<SDL_Sensor, void (*)(SDL_Sensor*)> sensor{nullptr, SDL_SensorClose};
};

class DesktopDevice::Motor {
public:
    Motor()
    {
        if (SDL_NumHaptics() > 0) haptic.reset(SDL_HapticOpen(0));
        // A motor that cannot rumble is let go, and a null `haptic` turns Play and Step into
        // nothing.
        if (haptic && SDL_HapticRumbleInit(haptic.get()) != 0) haptic.reset();
    }

    void Play(Waveform next)
    {
        if (!haptic) return;
        SDL_HapticRumbleStop(haptic.get());
        waveform = std::move(next);
        started = static_cast<int64_t>(SDL_GetTicks64());
        // Counts from `started`, so a value left by the waveform before would hold back the first
        // new pulse.
        pulseEnd = 0;
        Step();
    }

    /// Each pulse is given its length, so the motor stops by itself should the frames stop.
    void Step()
    {
        if (!haptic) return;
        const int64_t elapsed = static_cast<int64_t>(SDL_GetTicks64()) - started;
        const int64_t left = waveform.VibrationLeftAt(elapsed);
        // At 100 ms with 200 left, the pulse runs until 300, and calls before then return here
        // instead of starting it again.
        if (left == 0 || elapsed < pulseEnd) return;
        pulseEnd = elapsed + left;
        SDL_HapticRumblePlay(haptic.get(), MOTOR_STRENGTH, static_cast<Uint32>(left));
    }

private:
    SdlSystem system{SDL_INIT_HAPTIC};
    std::unique_ptr<SDL_Haptic, void (*)(SDL_Haptic*)> haptic{nullptr, SDL_HapticClose};
    Waveform waveform;
    int64_t started = 0;
    int64_t pulseEnd = 0;
};

DesktopDevice::DesktopDevice(PreferenceStore& store) : id(store.GetString(ID_KEY)), model(ReadModel())
{
    if (!id.empty()) return;
    id = NewUniqueId();
    store.SetString(ID_KEY, id);
}

// Stands here because the unique_ptrs can delete a Sensor and a Motor only where those classes are
// complete.
DesktopDevice::~DesktopDevice() = default;

std::string DesktopDevice::OperatingSystem() const
{
    const utsname kernel = Kernel();
    return fmt::format("{} {} {}", kernel.sysname, kernel.release, kernel.machine);
}

bool DesktopDevice::IsNetworkReachable() const
{
    ifaddrs* first = nullptr;
    // Where the list is withheld, trying the request is better than refusing it.
    if (getifaddrs(&first) != 0) return true;
    bool anyUp = false;
    for (const ifaddrs* link = first; link; link = link->ifa_next) anyUp |= (link->ifa_flags & IFF_UP) != 0;
    freeifaddrs(first);
    return anyUp;
}

std::string DesktopDevice::Clipboard() const
{
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(std::string_view text)
{
    // SDL needs a terminating zero, which a string_view need not have.
    SDL_SetClipboardText(std::string(text).c_str());
}

bool DesktopDevice::Open(const std::string& address)
{
    return StartProgram({"xdg-open", address});
}

void DesktopDevice::SetKeepAwake(bool keepAwake)
{
    Window::SetKeepAwake(keepAwake);
}

void DesktopDevice::SetGyroscopeEnabled(bool enabled)
{
    // Acts only on a change, so enabling twice keeps the open sensor.
    if (enabled != (gyroscope != nullptr)) gyroscope = enabled ? std::make_unique<Sensor>() : nullptr;
}

RotationRate DesktopDevice::Gyroscope() const
{
    return gyroscope ? gyroscope->Read() : RotationRate{};
}

void DesktopDevice::Vibrate(Waveform waveform)
{
    if (!motor) motor = std::make_unique<Motor>();
    motor->Play(std::move(waveform));
}

void DesktopDevice::CancelVibration()
{
    if (motor) motor->Play({});
}

void DesktopDevice::Poll()
{
    if (motor) motor->Step();
}

} // namespace tw
