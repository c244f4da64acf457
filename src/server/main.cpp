/*
 * Starts the game server from its command line and environment, and runs it until SIGINT or
 * SIGTERM. The options are parsed first, then Serve reads the key, blocks the signals, builds the
 * GameServer and opens the HTTP front on it, in that order. Failures travel as exceptions to main,
 * which logs them and turns them into the exit status.
 */
#include "core/Log.h"
#include "server/GameServer.h"
#include "server/World.h"
#include "server/http/HttpFront.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <csignal>
#include <cstdlib>

namespace {

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::filesystem::path DefaultDataDir()
{
    std::filesystem::path base = Environment("XDG_DATA_HOME");
    // A path that is not absolute gives way to the one under HOME: with HOME=/srv/tw the folder is
    // /srv/tw/.local/share/tidewhirl-server.
    if (!base.is_absolute()) base = std::filesystem::path(Environment("HOME")) / ".local/share";
    return base / "tidewhirl-server";
}

void Serve(const std::string& address, const std::filesystem::path& dataDir)
{
    const std::string key = Environment("TIDEWHIRL_KEY");
    if (key.empty()) throw std::runtime_error("set TIDEWHIRL_KEY to the 32 ASCII characters that the games use too");

    // Blocked before any thread starts, so that they reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    tw::server::GameServer server({.dataDir = dataDir, .key = key});
    // Loads the tables, so that a fault in them stops the start and not the first player.
    server.Transact([](tw::server::World&) {});
    // Declared after server and so destroyed before it: the requests that the front finishes on
    // its way out still have a server to run on.
    const tw::server::HttpFront front(server, address);
    tw::Log::Info(fmt::format("Serving on {}, saving in {}", address, dataDir.string()));

    int received = 0;
    sigwait(&stopSignals, &received);
}

} // namespace

int main(int argc, char** argv)
{
    std::string address = "127.0.0.1";
    std::string dataDir = DefaultDataDir();

    CLI::App app("The Tidewhirl game server. It takes its cipher key from TIDEWHIRL_KEY.", "tidewhirl-server");
    app.add_option("--bind", address, "The address to listen on")->type_name("ADDRESS")->capture_default_str();
    app.add_option("--data-dir", dataDir, "The folder of the save and of settings.json")
        ->type_name("DIR")
        ->check([](const std::string& folder) { return folder.empty() ? "must not be empty" : ""; })
        ->capture_default_str();
    app.set_version_flag("--version", "tidewhirl-server " TIDEWHIRL_VERSION);
    // The macro returns from main by itself after --help, --version or a bad option, so Serve is
    // not reached then.
    CLI11_PARSE(app, argc, argv);

    try {
        Serve(address, dataDir);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        tw::Log::Error(error.what());
        return EXIT_FAILURE;
    }
}
