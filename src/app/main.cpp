/*
 * Reads the command line into Options; Play then sets up the services, the server, the window and
 * the game in that order and runs the main loop. Without a server's address it embeds a server,
 * which shares a random key with the game. With --quit-in-lobby the exit code tells whether the
 * lobby came up without a fault. Standard exceptions thrown by Play end in main, which prints them
 * and shuts down.
 */
#include "signin/title/Main.h"

#include "app/Game.h"
#include "app/MainLoop.h"
#include "core/Assets.h"
#include "core/Faults.h"
#include "core/Format.h"
#include "core/Log.h"
#include "core/Shutdown.h"
#include "core/Strings.h"
#include "core/Url.h"
#include "engine/paint/PictureFolder.h"
#include "engine/paint/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Screen.h"
#include "foundation/GameInfo.h"
#include "foundation/PrefKey.h"
#include "platform/Heap.h"
#include "platform/Platform.h"
#include "platform/Services.h"
#include "platform/Window.h"
#include "server/EmbeddedServer.h"
#include "ui/UIManager.h"
#include "ui/stack/StackedUI.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace tw {

namespace {

struct Options {
    std::filesystem::path dataDir;
    std::string server;
    std::pair<int, int> size{1280, 720};
    bool fullscreen = false;
    bool quitInLobby = false;
};

std::pair<int, int> ReadSize(std::string_view text)
{
    constexpr int SHORTEST = 320;
    constexpr int LONGEST = 16384;
    std::vector<int> sides;
    // A side that is no number counts as 0, which the range test below then refuses.
    for (const std::string_view side : Split(text, 'x')) sides.push_back(ParseNumber<int>(side).value_or(0));
    // The count is tested first, since the minimum and maximum of an empty list are undefined.
    // 800x200 is refused, as its shorter side is below 320.
    if (sides.size() != 2 || std::ranges::min(sides) < SHORTEST || std::ranges::max(sides) > LONGEST)
        throw CLI::ValidationError("--size", Format("write it as 1280x720, each from {0} to {1}", SHORTEST, LONGEST));
    return {sides[0], sides[1]};
}

void Describe(CLI::App& commandLine, Options& options)
{
    commandLine.set_version_flag("--version", "Tidewhirl " TIDEWHIRL_VERSION);
    commandLine.add_option("--data-dir", options.dataDir, "Where the saves are kept (default: the XDG data folder)")
        ->type_name("DIR");
    commandLine.add_option("--server", options.server, "Play on this tidewhirl-server, with its key in TIDEWHIRL_KEY")
        ->type_name("HOST")
        ->check([](const std::string& host) { return IsHostName(host) ? "" : "that is no host name or address"; });
    commandLine
        .add_option_function<std::string>(
            "--size", [&options](const std::string& text) { options.size = ReadSize(text); }, "The window's size")
        ->type_name("WxH");
    commandLine.add_flag("--fullscreen", options.fullscreen, "Fill the screen (F11 switches)");
    commandLine.add_flag("--quit-in-lobby", options.quitInLobby,
                         "Quit once the lobby is showing: a check that all works");
    commandLine.failure_message(
        [](const CLI::App*, const CLI::Error& error) { return std::string("tidewhirl: ") + error.what() + "\n"; });
}

// A random key is enough without --server, because Play hands the same one to the embedded server
// and to the game's cipher.
std::string KeyFor(const Options& options)
{
    if (options.server.empty()) return Cipher::RandomKey();
    const char* const key = std::getenv("TIDEWHIRL_KEY");
    if (!key) throw std::runtime_error("--server needs that server's key in TIDEWHIRL_KEY");
    return key;
}

// Needs the finished window: the canvas takes the size and DPI that the window really has, which
// may differ from the size asked for.
void Dress(Window& window)
{
    constexpr int ICON_SIZE = 128;
    const Bitmap icon = Sprite::Named("app_icon").Render({ICON_SIZE, ICON_SIZE});
    window.SetIcon(icon.width, icon.height, icon.pixels);
    Canvas::SetScreenSize({window.Width(), window.Height()});
    Screen::SetDpi(window.Dpi());
}

/// The game's own save was damaged, or has vanished from a device that had played, and nothing could bring it back.
bool SaveWasLost(server::SaveFound found)
{
    using enum server::SaveFound;
    // A first start finds a NEW save too, but then the prefs hold no user ID, so nothing counts as
    // lost.
    return found == LOST || (found == NEW && Prefs::GetString(PrefKey::UserID, NO_USER_ID) != NO_USER_ID);
}

bool LobbyIsShowing()
{
    // The main screen's existence is not enough: it must also be on the stack, with no loading
    // under way.
    return StackedUI::mainUI && StackManager::Contains(*StackedUI::mainUI) && !UIManager::Instance()->IsLoading();
}

int Play(const Options& options)
{
    if (!std::filesystem::is_directory(Assets::Root()))
        throw std::runtime_error("the game's assets are neither beside it nor in " + Assets::Root().string());
    const std::string key = KeyFor(options);
    const Cipher cipher(key);
    Heap::KeepFreedMemory();
    const std::filesystem::path dataDir = options.dataDir.empty() ? DataFolder::DefaultPath() : options.dataDir;
    Services services = Services::Desktop(dataDir, options.server);

    // Declared before the window and the game, so that it is destroyed after them and the game has
    // its server to the end.
    std::optional<server::EmbeddedServer> embedded;
    if (options.server.empty())
        embedded.emplace(server::GameServer::Options{.dataDir = dataDir / "server", .key = key});
    Window window({"Tidewhirl", options.size.first, options.size.second, options.fullscreen});

    Platform::Install(std::move(services));
    // Static, so that lambdas without captures can use it and it still exists however late a fault
    // is reported.
    static bool faulted = false;
    SetFaultHandler([](std::string_view what) {
        faulted = true;
        Log::Error(what);
        Platform::CrashLog().Report(what);
    });
    // The embedded server's address can be asked for only once it has been made, and the game is
    // built after this so that it finds the address set.
    GameInfo::Current().live_baseip = embedded ? embedded->Address() : options.server;
    if (embedded && SaveWasLost(embedded->Server().SaveOpened())) Main::TellAtStart("save_lost_title", "save_lost");
    Dress(window);
    // The views of maps and the icons of models, which take several frames to make, are made once for this build.
    PictureFolder::Open(dataDir / "pictures",
                        {Assets::Root() / "maps", Assets::Root() / "models", Assets::Root() / "shaders"});

    Game game(cipher);
    if (!options.quitInLobby) {
        RunMainLoop(game, window, [] { return false; });
        return EXIT_SUCCESS;
    }
    RunMainLoop(game, window, [] {
        if (Screen::DrawnFrames() == 1) std::cout << "The first frame is drawn." << std::endl;
        return faulted || LobbyIsShowing();
    });
    // The loop also ends when the window is closed, so the lobby is looked for once more before
    // success is reported.
    if (faulted || !LobbyIsShowing()) return EXIT_FAILURE;
    std::cout << "The lobby is showing." << std::endl;
    return EXIT_SUCCESS;
}

} // namespace

} // namespace tw

int main(int argc, char** argv)
{
    tw::Options options;
    CLI::App commandLine("Tidewhirl, a fishing game.", "tidewhirl");
    tw::Describe(commandLine, options);
    // The macro returns from main by itself for --help, --version and options that fail to parse,
    // including a size that ReadSize refuses.
    CLI11_PARSE(commandLine, argc, argv);

    try {
        return tw::Play(options);
    } catch (const std::exception& error) {
        std::cerr << "tidewhirl: " << error.what() << '\n';
        // An exception from before the game was complete leaves no Game destructor to run the
        // shutdown, so it is run here too.
        tw::RunShutdown();
        return EXIT_FAILURE;
    }
}
