#include "server/http/HttpFront.h"

#include "core/Strings.h"
#include "core/Url.h"
#include "server/GameServer.h"

#include <fmt/format.h>
#include <httplib.h>

#include <list>
#include <random>
#include <thread>

namespace tw::server {

namespace {

constexpr size_t WORKERS = 4;
constexpr time_t PATIENCE_SECONDS = 2;

/// The threads that serve the connections of all ports.
struct Workers : httplib::ThreadPool {
    Workers() : ThreadPool(WORKERS) {}
    ~Workers() override { shutdown(); }
};

/// One port's view of the workers, which outlive it.
class SharedQueue : public httplib::TaskQueue {
public:
    explicit SharedQueue(Workers& workers) : workers(workers) {}
    void enqueue(std::function<void()> task) override { workers.enqueue(std::move(task)); }
    void shutdown() override {}

private:
    Workers& workers;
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
    // An idle connection would hold a worker, poll, and delay the stop.
    http.set_keep_alive_max_count(1);
    http.set_keep_alive_timeout(PATIENCE_SECONDS);
    http.set_read_timeout(PATIENCE_SECONDS, 0);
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
    std::list<httplib::Server> servers;
    Workers workers;
    std::list<Acceptor> acceptors;
};

HttpFront::HttpFront(GameServer& server, const std::string& address) : listeners(std::make_unique<Listeners>())
{
    for (const int port : Port::ALL) {
        httplib::Server& http = listeners->servers.emplace_back();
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
