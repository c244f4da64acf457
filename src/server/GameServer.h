#pragma once

#include "core/Protocol.h"
#include "core/tables/ServerGameData.h"
#include "server/Settings.h"
#include "server/storage/SaveCopy.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tw::server {

struct World;

namespace HttpStatus {
inline constexpr int OK = 200;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int NOT_FOUND = 404;
inline constexpr int TOO_LARGE = 413;
inline constexpr int SERVER_ERROR = 500;
} // namespace HttpStatus

/// The body is an enciphered reply or a file when the status is OK, and otherwise one line that says what is wrong.
struct HttpResponse {
    int status = HttpStatus::OK;
    std::string body;
};

/// The game's server without its sockets: HttpFront brings it the requests, and so may a test. It may be called from
/// any thread, and serves one call at a time.
class GameServer {
public:
    static constexpr size_t MAX_BODY_BYTES = 256 * 1024;

    struct Options {
        /// Holds the save and settings.json, and is made when absent. Without one nothing outlives the server.
        std::filesystem::path dataDir;
        /// For a save that is damaged or gone and has no sound copy: whether a new one begins, which SaveOpened()
        /// then tells, or the server refuses to start.
        bool startAfreshWhenLost = false;
        /// The cipher's 32 ASCII characters.
        std::string key;
        /// Milliseconds since 1970 UTC; the system's clock when empty. It must not stand still or go back: two equal
        /// requests that carry the same time are one request, sent twice.
        std::function<int64_t()> clock;
        /// Makes every draw repeatable.
        std::optional<int64_t> seed;
        /// What holds where settings.json is silent.
        Settings settings;
        /// In place of the packaged data tables and localisation table.
        std::optional<ServerGameData> tables;
        std::optional<std::string> texts;
    };

    /// Throws for a bad key, an unreadable settings file, or a save that cannot be opened or restored.
    explicit GameServer(Options options);
    ~GameServer();

    /// What became of the save as the server started.
    SaveFound SaveOpened() const;

    /// Answers `POST http://host:port/packet`. Whatever it changed is saved by then.
    HttpResponse Post(Endpoint endpoint, std::string_view body, std::string_view host = "127.0.0.1");

    /// Answers a GET of the localisation table, whose address the status reply names.
    HttpResponse Get(int port, std::string_view path);

    /// Replaces Options::settings.
    void SetSettings(Settings settings);

    /// Runs the action as a request is run: alone, and saved whole or not at all.
    void Transact(const std::function<void(World&)>& action);

private:
    struct State;
    std::unique_ptr<State> state;
};

} // namespace tw::server
