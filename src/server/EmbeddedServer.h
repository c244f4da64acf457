#pragma once

#include "server/GameServer.h"
#include "server/http/HttpFront.h"

#include <optional>

namespace tw::server {

/// The server inside the game's process, on a loopback address of its own. The address is kept in the data folder,
/// because the game downloads its texts again whenever it changes.
class EmbeddedServer {
public:
    /// Serves until it is destroyed. Throws what GameServer and HttpFront throw.
    explicit EmbeddedServer(GameServer::Options options);

    const std::string& Address() const { return address; }
    GameServer& Server() { return server; }

private:
    GameServer server;
    std::string address;
    std::optional<HttpFront> front;
};

} // namespace tw::server
