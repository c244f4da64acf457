#pragma once

#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace tw::server {

class GameServer;

/// One of the protocol's ports is taken on the address, or the address is not this machine's.
class BindError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Serves a GameServer over HTTP on all the protocol's ports of one address, from its creation until its end.
class HttpFront {
public:
    /// A client must send a whole request, headers and body, within this time of its connection being taken up.
    static constexpr std::chrono::seconds REQUEST_DEADLINE{5};
    /// The connections that one address may have open at once; the next is closed unread.
    static constexpr size_t CONNECTIONS_PER_ADDRESS = 8;
    /// The longest head, request line and headers, that a client may send. A longer one is refused with 400, or closed
    /// unanswered when its request line alone is longer.
    static constexpr size_t MOST_HEAD_BYTES = 32 * 1024;
    /// The threads that serve connections, enough for a few crowds of slow clients; a thread that waits for its client
    /// costs its stack and no time. Beyond them, connections wait their turn.
    static constexpr size_t MOST_WORKERS = 64;

    /// Returns once every port accepts connections; throws BindError.
    HttpFront(GameServer& server, const std::string& address);

    /// Finishes the requests under way.
    ~HttpFront();

private:
    struct Listeners;
    std::unique_ptr<Listeners> listeners;
};

/// A random 127.x.y.z. The ports are fixed, so servers on one machine keep apart by their addresses.
std::string RandomLoopbackAddress();

} // namespace tw::server
