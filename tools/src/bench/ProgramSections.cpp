/*
 * Measures the program as a player meets it. One section starts the real executable as a child
 * process and times the lines it prints; the other runs the main loop in this process against an
 * embedded server, and compares clocks and frame counts before and after an idle stretch. Both set
 * the device variables first, since SDL, OpenAL and the child read them only as they start.
 */
#include "Sections.h"
#include "app/Game.h"
#include "app/MainLoop.h"
#include "engine/world/Screen.h"
#include "foundation/GameInfo.h"
#include "platform/Fakes.h"
#include "platform/Window.h"
#include "server/EmbeddedServer.h"
#include "ui/stack/StackedUI.h"

#include <SDL_events.h>
#include <fmt/format.h>
#include <sys/resource.h>

namespace tw {

namespace {

/// No display is needed, and the sound is made and mixed as usual but goes nowhere.
void UseNoDevices()
{
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("ALSOFT_DRIVERS", "null", true);
}

/// The milliseconds from the start of `tidewhirl` to each line that it prints: its first frame, and the lobby.
std::vector<double> TimeLaunch(const std::filesystem::path& dataDir)
{
    // The paths travel in the environment and are quoted in the command, so a space in them cannot
    // split it. The `exec` puts the program in the shell's place, so `pclose` gives its own exit
    // status.
    setenv("PROGRAM", std::filesystem::read_symlink("/proc/self/exe").replace_filename("tidewhirl").c_str(), true);
    setenv("DATA", dataDir.c_str(), true);
    const double start = WallMillis();
    FILE* const output = popen(R"(exec "$PROGRAM" --data-dir "$DATA" --quit-in-lobby)", "r");
    if (!output) throw std::runtime_error("cannot start tidewhirl");
    std::vector<double> times;
    // A line is timed when its newline arrives here, so one that the child holds in a buffer
    // counts late.
    for (int character; (character = std::fgetc(output)) != EOF;)
        if (character == '\n') times.push_back(WallMillis() - start);
    // Exactly two lines are required, so callers may take `front()` and `back()` unchecked.
    if (pclose(output) != 0 || times.size() != 2) throw std::runtime_error("tidewhirl did not reach its lobby");
    return times;
}

void Minimise()
{
    SDL_Event event{.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_MINIMIZED}};
    SDL_PushEvent(&event);
}

} // namespace

void Sections::Launch(Report& report)
{
    constexpr int LAUNCHES = 5;

    UseNoDevices();
    const TemporaryFolder folder;
    // This launch fills the folder that the later ones reuse, so it stays out of the medians.
    const double firstEver = TimeLaunch(folder.Path()).back();
    std::vector<double> toFrame;
    std::vector<double> toLobby;
    for (int i = 0; i < LAUNCHES; ++i) {
        const std::vector<double> times = TimeLaunch(folder.Path());
        toFrame.push_back(times.front());
        toLobby.push_back(times.back());
    }
    rusage usage{};
    // Covers children already waited for, and gives the largest one, not their sum. Linux counts
    // it in KiB, hence the division by 1024.
    getrusage(RUSAGE_CHILDREN, &usage);
    report.Row("launch to first frame, warm", Median(toFrame), 300, "ms");
    report.Row("launch to lobby, warm", Median(toLobby) / 1000, 3.5, "s",
               fmt::format("{:.2f} s for a new player", firstEver / 1000));
    report.Row("peak memory as far as the lobby", double(usage.ru_maxrss) / 1024, 200, "MiB");
}

void Sections::Minimised(Report& report)
{
    constexpr double SETTLING_MILLIS = 3000;
    constexpr double IDLE_MILLIS = 5000;

    UseNoDevices();
    const TemporaryFolder folder;
    const std::string key = Cipher::RandomKey();
    server::EmbeddedServer embedded({.dataDir = folder.Path() / "server", .key = key});
    Window window({});
    Platform::Install(Services::Desktop(folder.Path()));
    GameInfo::Current().live_baseip = embedded.Address();
    Game game{Cipher(key)};
    const auto runFor = [&](double millis) {
        // `end` is worked out once, when the lambda is made, so the deadline stays put while the
        // loop polls it.
        RunMainLoop(game, window, [end = WallMillis() + millis] { return WallMillis() > end; });
    };

    RunMainLoop(game, window, [] { return bool(StackedUI::mainUI); });
    Minimise();
    // The counters are read only after this, so work left over from loading is not charged to the
    // idle stretch.
    runFor(SETTLING_MILLIS);
    const long frames = Screen::DrawnFrames();
    const double start = WallMillis();
    const double processorStart = ProcessorMillis();
    runFor(IDLE_MILLIS);
    // 100 ms of work in 5000 ms is 2%, which just passes. The work of all threads counts, the
    // embedded server's too.
    report.Row("minimised: share of a core", 100 * (ProcessorMillis() - processorStart) / (WallMillis() - start), 2,
               "%");
    report.Row("minimised: frames drawn", double(Screen::DrawnFrames() - frames), 0, "");
}

} // namespace tw
