#include "server/http/HttpFront.h"

#include "core/Strings.h"
#include "core/Url.h"
#include "server/GameServer.h"
#include "server/http/RequestStream.h"
#include "server/http/Workers.h"

#include <fmt/format.h>
#include <httplib.h>
#include <sys/socket.h>
#include <unistd.h>

#include <list>
#include <mutex>
#include <optional>
#include <random>
#include <thread>
#include <unordered_map>

namespace tw::server {

namespace {

/// The longest wait for any one part of a request or reply, so that a silent client is let go early.
constexpr auto PATIENCE = std::chrono::seconds(2);

/// One port's view of the workers, which outlive it.
class SharedQueue : public httplib::TaskQueue {
public:
    explicit SharedQueue(Workers& workers) : workers(workers) {}
    void enqueue(std::function<void()> task) override { workers.Enqueue(std::move(task)); }
    void shutdown() override {}

private:
    Workers& workers;
};

/// Counts the open connections of each address, so that one address cannot take every worker.
class AddressShares {
public:
    /// Holds one of the address's connections while it lives.
    class Share {
    public:
        Share(AddressShares& shares, std::string address) : shares(shares), address(std::move(address)) {}
        Share(const Share&) = delete;
        ~Share()
        {
            const std::scoped_lock lock(shares.mutex);
            if (--shares.open[address] == 0) shares.open.erase(address);
        }

    private:
        AddressShares& shares;
        std::string address;
    };

    /// Empty when the address has all the connections that it may have.
    std::optional<Share> Take(const std::string& address)
    {
        const std::scoped_lock lock(mutex);
        size_t& count = open[address];
        if (count == HttpFront::CONNECTIONS_PER_ADDRESS) return std::nullopt;
        ++count;
        return std::optional<Share>(std::in_place, *this, address);
    }

private:
    std::mutex mutex;
    std::unordered_map<std::string, size_t> open;
};

/// One port's server, which serves each connection a single request under a deadline.
class PortServer : public httplib::Server {
public:
    explicit PortServer(AddressShares& shares) : shares(shares) {}

private:
    // The library's own loop waits afresh for every read, however slowly the bytes come.
    bool process_and_close_socket(socket_t socket) override
    {
        bool served = false;
        std::string address;
        int port = 0;
        RequestStream stream(socket, HttpFront::REQUEST_DEADLINE, PATIENCE, HttpFront::MOST_HEAD_BYTES);
        stream.get_remote_ip_and_port(address, port);
        // A connection that is still waiting for a thread when the port stops is let go unread, so that a stop waits
        // only for the requests under way and not for every slow client in the queue.
        if (const auto share = is_running() ? shares.Take(address) : std::nullopt) {
            bool closed = false;
            served = process_request(stream, true, closed, nullptr);
        }
        ::shutdown(socket, SHUT_RDWR);
        ::close(socket);
        return served;
    }

    AddressShares& shares;
};

/// Accepts connections on a bound port for as long as it lives.
class Acceptor {
public:
    explicit Acceptor(httplib::Server& http)
        : http(http), thread([this] {
              this->http.listen_after_bind();
              ended = true;
          })
    {}

    ~Acceptor()
    {
        // A server that is not running yet would miss the stop.
        while (!http.is_running() && !ended) std::this_thread::yield();
        http.stop();
        thread.join();
    }

private:
    httplib::Server& http;
    std::atomic<bool> ended = false;
    std::thread thread;
};

/// The library's default would let a second server share the port unnoticed.
void ReuseAddressOnly(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

std::string HostOf(const httplib::Request& request, const std::string& boundAddress)
{
    const std::string header = request.get_header_value("Host");
    const std::string host = header.substr(0, header.rfind(':'));
    return IsHostName(host) ? host : boundAddress;
}

void Send(const HttpResponse& answer, const char* contentType, httplib::Response& response)
{
    response.status = answer.status;
    response.set_content(answer.body, answer.status == HttpStatus::OK ? contentType : "text/plain");
}

void Configure(httplib::Server& http, Workers& workers)
{
    http.new_task_queue = [&workers] { return new SharedQueue(workers); };
    http.set_socket_options(ReuseAddressOnly);
    http.set_tcp_nodelay(true);
    http.set_payload_max_length(GameServer::MAX_BODY_BYTES);
}

/// The library applies its size limit to neither a chunked body nor an inflated one.
httplib::Server::HandlerResponse RequirePlainBody(const httplib::Request& request, httplib::Response& response)
{
    constexpr int LENGTH_REQUIRED = 411;
    const bool isPlain = request.has_header("Content-Length") && !request.has_header("Transfer-Encoding") &&
                         !request.has_header("Content-Encoding");
    if (request.method == "GET" || isPlain) return httplib::Server::HandlerResponse::Unhandled;
    Send({LENGTH_REQUIRED, "send a plain body with its length"}, "", response);
    return httplib::Server::HandlerResponse::Handled;
}

void Connect(httplib::Server& http, GameServer& server, const std::string& address, int port)
{
    http.set_pre_routing_handler(RequirePlainBody);
    http.Post(R"(/(\d{1,5}))", [&server, address, port](const httplib::Request& request, httplib::Response& response) {
        const int packet = ParseNumber<int>(request.matches[1].str()).value();
        Send(server.Post({port, packet}, request.body, HostOf(request, address)), "application/json", response);
    });
    http.Get("/.{0,64}", [&server, port](const httplib::Request& request, httplib::Response& response) {
        Send(server.Get(port, request.path), "application/octet-stream", response);
    });
}

} // namespace

/// They end from the bottom up: no new connections, then no work left, then the servers that the work used.
struct HttpFront::Listeners {
    AddressShares shares;
    std::list<PortServer> servers;
    Workers workers{HttpFront::MOST_WORKERS};
    std::list<Acceptor> acceptors;
};

HttpFront::HttpFront(GameServer& server, const std::string& address) : listeners(std::make_unique<Listeners>())
{
    for (const int port : Port::ALL) {
        httplib::Server& http = listeners->servers.emplace_back(listeners->shares);
        Configure(http, listeners->workers);
        Connect(http, server, address, port);
        if (!http.bind_to_port(address, port))
            throw BindError(fmt::format("cannot listen on {}:{}; is another server running there?", address, port));
        listeners->acceptors.emplace_back(http);
    }
}

HttpFront::~HttpFront() = default;

std::string RandomLoopbackAddress()
{
    std::random_device source;
    std::uniform_int_distribution<int> part(1, 254);
    return fmt::format("127.{}.{}.{}", part(source), part(source), part(source));
}

} // namespace tw::server
