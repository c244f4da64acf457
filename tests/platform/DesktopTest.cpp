/*
 * Runs the desktop services for real where a test machine allows it, and checks locale parsing and
 * vibration patterns by calculation. Programs that would open a page or show a reminder are
 * replaced by scripts on a private PATH that write down their arguments. Results from another
 * process or from the sound device come later, so tests pump until they appear. Sound uses a null
 * driver, and the window that opens is off screen.
 */
#include "platform/PlatformError.h"
#include "platform/PlatformTest.h"
#include "platform/Window.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/OpenAlDevice.h"

#include <SDL.h>

#include <thread>

namespace tw {
namespace {

using namespace testing;

class Desktop : public PlatformTest {
protected:
    // Member initialisers run before this body, so PATH already leads to the test folder when the
    // device is made.
    Desktop() { RestartOnTheRealDevice(); }

    void RestartOnTheRealDevice()
    {
        Restart({},
                [](Services& services) { services.device = std::make_unique<DesktopDevice>(*services.deviceStore); });
    }

    /// Puts a program on the PATH that adds its arguments to the file "calls", each in brackets.
    void InstallProgram(std::string_view name) const
    {
        // The shell's printf repeats '[%s]' for each argument: a and "b c" give "[a][b c]", so a
        // split argument would show. The interpreter needs its full path, as PATH holds the test
        // folder alone.
        WriteFile(name, fmt::format("#!/bin/sh\nprintf '[%s]' \"$@\" >> '{}/calls'\n", folder.Path().string()));
        std::filesystem::permissions(folder.Path() / name, std::filesystem::perms::owner_all);
    }

    std::string AwaitCalls() const
    {
        // The program runs in its own process, so the file may still be empty at first; a closing
        // bracket shows that it has written.
        EXPECT_TRUE(PumpUntil([this] { return ReadFile("calls").ends_with(']'); }));
        return ReadFile("calls");
    }

    ScopedVariable path{"PATH", folder.Path()};
};

TEST_F(Desktop, TheDeviceIdOutlivesThePreferences)
{
    const std::string id = Platform::Device().Id();
    Platform::Preferences().DeleteAll();
    // The new device object cannot remember the id, so an equal one must come from a store that
    // DeleteAll leaves alone.
    RestartOnTheRealDevice();
    EXPECT_THAT(Platform::Device().Id(), AllOf(SizeIs(32), Eq(id)));
}

TEST_F(Desktop, OnlyWebAndMailAddressesOpenAndNoShellSeesThem)
{
    InstallProgram("xdg-open");
    for (const char* address : {"file:///etc/passwd", "--help", "/bin/sh", "mailto:a b", ""}) {
        EXPECT_FALSE(Platform::Device().OpenWebAddress(address)) << address;
        EXPECT_FALSE(Platform::Device().OpenMailAddress(address)) << address;
    }
    EXPECT_FALSE(Platform::Device().OpenWebAddress("mailto:help@fish.example"));
    EXPECT_TRUE(Platform::Device().OpenWebAddress("https://fish.example/$(id);`id`&'"));
    // A shell would have run `id` or tripped over the quote. A single pair of brackets shows one
    // unchanged argument, and no output from the refused addresses.
    EXPECT_EQ(AwaitCalls(), "[https://fish.example/$(id);`id`&']");
}

TEST_F(Desktop, AReminderIsShownWhenItIsDue)
{
    InstallProgram("notify-send");
    const int64_t now = SystemClock().NowMillis();
    DesktopNotifications notifications;
    notifications.RegisterChannel({"game"});
    notifications.Schedule({"game", "Tomorrow", "", now + 86'400'000});
    // Due before the last reminder, so if its unknown channel did not hold it back, its output
    // would spoil the comparison.
    notifications.Schedule({"unknown", "No channel", "", now});
    notifications.Schedule({"game", "--Energy", "It is full", now + 30});
    // The "--" ends the options, so that a title beginning with dashes is taken as text.
    EXPECT_THAT(AwaitCalls(), Eq("[--app-name=Tidewhirl][--][--Energy][It is full]"));
}

// The encoding and the part after "@" are dropped. Chinese takes its script from the region: TW
// and HK give Hant, CN gives Hans.
TEST(SystemLocale, GivesTheLanguageAndTheThreeLetterRegion)
{
    const std::array<const char*, 3> cases[] = {
        {"pt_BR.UTF-8", "pt", "BRA"},
        {"ko_KR", "ko", "KOR"},
        {"de_DE@euro", "de", "DEU"},
        {"zh_TW.UTF-8", "zh-Hant", "TWN"},
        {"zh_HK", "zh-Hant", "HKG"},
        {"zh_CN", "zh-Hans", "CHN"},
        {"fr", "fr", ""},
        {"C.UTF-8", "", ""},
    };
    for (const auto& [name, language, region] : cases)
        EXPECT_THAT(SystemLocale::Parse(name), FieldsAre(language, region));
}

TEST(Waveform, AlternatesFromAPauseAndRepeatsFromItsIndex)
{
    // Vibrates from 100 to 160 and from 260 to 410. So 155 leaves 5, 310 leaves 100, and at 410 it
    // is over.
    const Waveform once{{100, 60, 100, 150}};
    // Vibrates from 100 to 150, rests until 300, then repeats from index 1 every 200. So 310 is 10
    // into the second round and leaves 40, and 500 starts the third.
    const Waveform repeating{{100, 50, 150}, 1};
    const std::array<int, 3> cases[] = {{0, 0, 0},      {100, 60, 50}, {155, 5, 0},
                                        {310, 100, 40}, {410, 0, 0},   {500, 0, 50}};
    for (const auto& [time, leftOfOnce, leftOfRepeating] : cases) {
        EXPECT_EQ(once.VibrationLeftAt(time), leftOfOnce) << time;
        EXPECT_EQ(repeating.VibrationLeftAt(time), leftOfRepeating) << time;
    }
    // The repeated part lasts 0, so looping through it would never end and a remainder by it would
    // divide by zero.
    EXPECT_EQ((Waveform{{0, 0}, 1}.VibrationLeftAt(5)), 0);
}

TEST_F(Desktop, AVoicePlaysToItsEndUnlessItLoopsOrIsPaused)
{
    // Must be set before the device is made. The null driver needs no hardware, yet voices still
    // run to their end.
    const ScopedVariable noLoudspeakers("ALSOFT_DRIVERS", "null");
    OpenAlDevice device;
    ASSERT_TRUE(PumpUntil([&] { return device.CurrentState() != AudioDevice::State::OPENING; }));
    ASSERT_EQ(device.CurrentState(), AudioDevice::State::OPEN);

    const auto sound = std::make_shared<Pcm>(Pcm{std::vector<int16_t>(640)});
    const auto looping = device.NewVoice(sound);
    const auto paused = device.NewVoice(sound);
    const auto plain = device.NewVoice(sound);
    looping->Apply({.loop = true});
    paused->Apply({.paused = true});
    plain->Apply({});
    // The voices share one sound, so by the time the plain one ends the others could have ended
    // too.
    EXPECT_TRUE(PumpUntil([&] { return plain->IsFinished(); }));
    plain->Apply({.volume = 0.5f});
    EXPECT_TRUE(plain->IsFinished());
    EXPECT_FALSE(looping->IsFinished());
    EXPECT_FALSE(paused->IsFinished());
}

TEST_F(Desktop, TheDeviceTakesASoundsSamplesAndPlaysItsOwnCopyOfThem)
{
    const ScopedVariable noLoudspeakers("ALSOFT_DRIVERS", "null");
    OpenAlDevice device;
    ASSERT_TRUE(PumpUntil([&] { return device.CurrentState() != AudioDevice::State::OPENING; }));
    ASSERT_EQ(device.CurrentState(), AudioDevice::State::OPEN);

    const auto sound = std::make_shared<Pcm>(Pcm{std::vector<int16_t>(640, 1000)});
    const auto first = device.NewVoice(sound);
    // Capacity 0, not just size 0, shows that the caller's memory has been released.
    EXPECT_EQ(sound->samples.capacity(), 0U);
    first->Apply({});
    EXPECT_TRUE(PumpUntil([&] { return first->IsFinished(); }));

    // Played again from the device's copy: a voice of an empty sound would stop at once.
    const auto again = device.NewVoice(sound);
    again->Apply({.loop = true});
    // Taken over on another thread before its first voice, as a sound is once it has been made.
    const auto made = std::make_shared<Pcm>(Pcm{std::vector<int16_t>(640, 1000)});
    std::thread([&] { device.Adopt(made); }).join();
    EXPECT_EQ(made->samples.capacity(), 0U);
    const auto madeVoice = device.NewVoice(made);
    madeVoice->Apply({.loop = true});
    const auto other = device.NewVoice(std::make_shared<Pcm>(Pcm{std::vector<int16_t>(640, 1000)}));
    other->Apply({});
    // Serves as a timer: it starts last, so a looping voice without samples would have stopped by
    // the time it ends.
    EXPECT_TRUE(PumpUntil([&] { return other->IsFinished(); }));
    EXPECT_FALSE(again->IsFinished());
    EXPECT_FALSE(madeVoice->IsFinished());
}

TEST(Window, WithoutADisplayItSaysSo)
{
    const ScopedVariable x11("DISPLAY", std::nullopt);
    // If this were unset, Wayland would try its default socket; a path that does not exist rules
    // that out.
    const ScopedVariable wayland("WAYLAND_DISPLAY", "/nowhere");
    const ScopedVariable driver("SDL_VIDEODRIVER", std::nullopt);
    EXPECT_THAT([] { Window window({}); }, ThrowsMessage<PlatformError>(HasSubstr("no display")));
}

TEST(Window, GivesPixelsWithYUpAndOneEventForEachMinimiseAndRestore)
{
    using enum InputEvent::Type;
    Window window({.width = 320, .height = 200, .offscreen = true});
    window.Poll();
    const auto windowEvent = [](Uint8 kind) { return SDL_Event{.window = {.type = SDL_WINDOWEVENT, .event = kind}}; };
    const auto keyDown = [](SDL_Keysym key) { return SDL_Event{.key = {.type = SDL_KEYDOWN, .keysym = key}}; };
    // Eight events go in and four come out. The right button and the plain V are dropped, while
    // Ctrl+V is known by its position, as its symbol is Cyrillic here. A restore without a
    // minimise is ignored, and the show and restore after one count once.
    for (SDL_Event event : {
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_RIGHT}},
             SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 10, .y = 0}},
             keyDown({SDL_SCANCODE_V, SDLK_v}),
             keyDown({SDL_SCANCODE_V, U'м', KMOD_LCTRL}),
             windowEvent(SDL_WINDOWEVENT_RESTORED),
             windowEvent(SDL_WINDOWEVENT_MINIMIZED),
             windowEvent(SDL_WINDOWEVENT_SHOWN),
             windowEvent(SDL_WINDOWEVENT_RESTORED),
         })
        SDL_PushEvent(&event);

    const auto is = [](InputEvent::Type type) { return Field(&InputEvent::type, type); };
    // Positions are pixel centres and y is flipped: column 10 gives 10.5, and row 0 of 200 gives
    // 200 - 0.5 = 199.5.
    EXPECT_THAT(window.Poll(),
                ElementsAre(AllOf(is(POINTER_DOWN), Field(&InputEvent::x, 10.5f), Field(&InputEvent::y, 199.5f)),
                            AllOf(is(KEY_DOWN), Field(&InputEvent::key, Key::PASTE)), is(MINIMIZE), is(RESTORE)));
}

} // namespace
} // namespace tw
