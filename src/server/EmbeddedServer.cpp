#include "server/EmbeddedServer.h"

#include <fstream>

namespace tw::server {

namespace {

constexpr int BIND_ATTEMPTS = 8;

/// Only a 127.x.y.z is taken from the file, so that damage to it cannot open the server to the network.
std::string KeptAddress(const std::filesystem::path& file)
{
    std::string address;
    std::ifstream(file) >> address;
    const bool isLoopback =
        address.starts_with("127.") && address.find_first_not_of("0123456789.") == std::string::npos;
    return isLoopback ? address : std::string();
}

/// The player has no one to put a copy back by hand, so the game goes on with a new save and tells them.
GameServer::Options StartingAfresh(GameServer::Options options)
{
    options.startAfreshWhenLost = true;
    return options;
}

} // namespace

EmbeddedServer::EmbeddedServer(GameServer::Options options) : server(StartingAfresh(options))
{
    const auto file = options.dataDir.empty() ? std::filesystem::path() : options.dataDir / "address";
    const std::string kept = KeptAddress(file);
    for (int attempt = 1; !front; ++attempt) {
        address = attempt == 1 && !kept.empty() ? kept : RandomLoopbackAddress();
        try {
            front.emplace(server, address);
        } catch (const BindError&) {
            if (attempt == BIND_ATTEMPTS) throw;
        }
    }
    if (address != kept) std::ofstream(file) << address << '\n';
}

} // namespace tw::server
