#include "server/EmbeddedServer.h"
#include "server/ServerTest.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

namespace tw::server {

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

/// The start of a request that a slow client never finishes.
constexpr std::string_view SLOW_REQUEST = "POST /1000 HTTP/1.1\r\nHost: slow\r\nContent-Length: 64\r\n\r\n";

/// A GET whose head, the blank line at its end included, is `size` bytes long, most of it in headers of a few bytes.
std::string HeadOfSize(size_t size)
{
    std::string head = "GET / HTTP/1.1\r\nHost: x\r\n";
    while (size - head.size() > 64) head += "a: b\r\n";
    const std::string pad = "p: \r\n\r\n";
    return head + pad.substr(0, 3) + std::string(size - head.size() - pad.size(), 'p') + pad.substr(3);
}

/// A connection from a loopback address of the test's choosing, sent as slowly as the test likes.
class Connection {
public:
    Connection(const std::string& from, const std::string& to, int port) : socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        if (socket < 0 || connect(from, 0, &::bind) != 0 || connect(to, port, &::connect) != 0)
            throw std::runtime_error(fmt::format("cannot connect from {} to {}:{}", from, to, port));
    }
    Connection(const Connection&) = delete;
    ~Connection() { close(socket); }

    void Send(std::string_view bytes) const { ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

    /// Sends the next byte of a request that never ends.
    void Trickle() { Send(SLOW_REQUEST.substr(sent++ % SLOW_REQUEST.size(), 1)); }

    /// Whether the server ends the connection within the time, whatever it answers first. No time asks whether it
    /// has ended already.
    bool EndsWithin(Clock::duration time) const
    {
        const auto until = Clock::now() + time;
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(std::max(until - Clock::now(), {}));
            pollfd entry{.fd = socket, .events = POLLIN};
            if (poll(&entry, 1, int(left.count())) <= 0) return false;
            char buffer[512];
            if (recv(socket, buffer, sizeof buffer, 0) <= 0) return true;
        }
    }

    /// All that the server sends before it ends the connection, or before the time runs out.
    std::string Reply(Clock::duration time) const
    {
        std::string reply;
        const auto until = Clock::now() + time;
        for (;;) {
            const auto left = std::chrono::ceil<std::chrono::milliseconds>(std::max(until - Clock::now(), {}));
            pollfd entry{.fd = socket, .events = POLLIN};
            char buffer[512];
            const ssize_t received =
                poll(&entry, 1, int(left.count())) > 0 ? recv(socket, buffer, sizeof buffer, 0) : 0;
            if (received <= 0) return reply;
            reply.append(buffer, size_t(received));
        }
    }

private:
    template <class Call>
    int connect(const std::string& address, int port, Call call) const
    {
        sockaddr_in where{.sin_family = AF_INET, .sin_port = htons(uint16_t(port))};
        inet_pton(AF_INET, address.c_str(), &where.sin_addr);
        return call(socket, reinterpret_cast<const sockaddr*>(&where), sizeof where);
    }

    int socket;
    size_t sent = 0;
};

struct HttpFrontTest : testing::Test {
    // The first request of a server costs more than any other, whoever else is connected, and far more on a machine
    // that is busy with other work.
    void SetUp() override { ASSERT_TRUE(Answers(10s)); }

    bool Answers(std::chrono::seconds patience = 1s) const { return TimeToAnswer(patience) < 1h; }

    /// How long a request from 127.0.0.1 took to be answered; an hour when it got no answer within the patience.
    std::chrono::milliseconds TimeToAnswer(std::chrono::seconds patience = 1s) const
    {
        httplib::Client client(embedded.Address(), Packet::SERVER_STATUS.port);
        client.set_connection_timeout(patience);
        client.set_read_timeout(patience);
        const auto start = Clock::now();
        const auto result = client.Post("/1000", cipher.AESEncrypt256(player.Body({}, 1).Dump()), "application/json");
        const bool answered = result && result->status == HttpStatus::OK &&
                              Json::Parse(cipher.Decrypt256(result->body).value()).Get<int>("ret") == 1;
        return answered ? std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start) : 1h;
    }

    const Cipher cipher{TEST_KEY};
    const Device player{"a-player-who-waits"};
    const EmbeddedServer embedded{{.key = std::string(TEST_KEY)}};
};

TEST_F(HttpFrontTest, SixteenClientsSendingAByteASecondDelayNoOtherPlayer)
{
    for (const bool fromOneAddress : {true, false}) {
        SCOPED_TRACE(fromOneAddress ? "from one address" : "from an address each");
        const std::string attacker = RandomLoopbackAddress();
        std::vector<std::unique_ptr<Connection>> slow;
        for (size_t i = 0; i < 16; ++i)
            slow.push_back(std::make_unique<Connection>(fromOneAddress ? attacker : RandomLoopbackAddress(),
                                                        embedded.Address(), Port::ALL[i % Port::ALL.size()]));
        const std::jthread trickler([&](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                for (auto& connection : slow) connection->Trickle();
                for (auto slept = 0ms; slept < 1s && !stop.stop_requested(); slept += 10ms)
                    std::this_thread::sleep_for(10ms);
            }
        });
        std::this_thread::sleep_for(200ms);

        for (int request = 0; request < 10; ++request) {
            EXPECT_LT(TimeToAnswer(), 100ms) << "request " << request;
            std::this_thread::sleep_for(200ms);
        }
    }
}

TEST_F(HttpFrontTest, ARequestThatTricklesInIsCutAtItsDeadline)
{
    Connection slowHeaders(RandomLoopbackAddress(), embedded.Address(), Packet::SERVER_STATUS.port);
    Connection slowBody(RandomLoopbackAddress(), embedded.Address(), Packet::SERVER_STATUS.port);
    slowBody.Send(SLOW_REQUEST);
    const auto start = Clock::now();
    // Each byte comes well within the patience for one read.
    std::optional<Clock::duration> headersEnded, bodyEnded;
    while ((!headersEnded || !bodyEnded) && Clock::now() - start < HttpFront::REQUEST_DEADLINE + 1s) {
        for (auto [connection, ended] : {std::pair{&slowHeaders, &headersEnded}, {&slowBody, &bodyEnded}}) {
            if (*ended) continue;
            connection->Send("x");
            if (connection->EndsWithin(250ms)) *ended = Clock::now() - start;
        }
    }
    ASSERT_TRUE(headersEnded && bodyEnded) << "a connection was still open";
    EXPECT_GT(*headersEnded, HttpFront::REQUEST_DEADLINE - 1s);
    EXPECT_GT(*bodyEnded, HttpFront::REQUEST_DEADLINE - 1s);
    EXPECT_TRUE(Answers());
}

TEST_F(HttpFrontTest, OneAddressHoldsOnlyItsShareOfConnections)
{
    const std::string address = RandomLoopbackAddress();
    std::vector<std::unique_ptr<Connection>> connections;
    for (size_t i = 0; i <= HttpFront::CONNECTIONS_PER_ADDRESS; ++i)
        connections.push_back(std::make_unique<Connection>(address, embedded.Address(), Packet::SERVER_STATUS.port));
    std::this_thread::sleep_for(500ms);

    // Well within the patience for a silent client, only the one too many has been let go.
    EXPECT_EQ(std::ranges::count_if(connections, [](const auto& connection) { return connection->EndsWithin(0s); }), 1);
    EXPECT_TRUE(Answers());
}

TEST_F(HttpFrontTest, AHeadLongerThanItMayBeIsRefused)
{
    const auto statusOf = [this](const std::string& request) {
        Connection connection(RandomLoopbackAddress(), embedded.Address(), Packet::SERVER_STATUS.port);
        connection.Send(request);
        const std::string reply = connection.Reply(1s);
        return reply.substr(0, reply.find('\r'));
    };
    const std::string served = statusOf("GET / HTTP/1.1\r\nHost: x\r\n\r\n");
    ASSERT_THAT(served, testing::StartsWith("HTTP/1.1 "));
    for (const auto& [size, status] : {std::pair{HttpFront::MOST_HEAD_BYTES, served},
                                       {HttpFront::MOST_HEAD_BYTES + 1, std::string("HTTP/1.1 400 Bad Request")}}) {
        ASSERT_EQ(HeadOfSize(size).size(), size);
        EXPECT_EQ(statusOf(HeadOfSize(size)), status) << size << " bytes";
    }
    EXPECT_TRUE(Answers());
}

TEST_F(HttpFrontTest, AStopLetsGoUnreadTheConnectionsStillWaitingForAThread)
{
    std::optional<EmbeddedServer> server(std::in_place, GameServer::Options{.key = std::string(TEST_KEY)});
    // Four times as many silent clients as there are threads, from enough addresses that none is turned away.
    std::vector<std::unique_ptr<Connection>> silent;
    std::string address;
    for (size_t i = 0; i < 4 * HttpFront::MOST_WORKERS; ++i) {
        if (i % HttpFront::CONNECTIONS_PER_ADDRESS == 0) address = RandomLoopbackAddress();
        silent.push_back(std::make_unique<Connection>(address, server->Address(), Port::ALL[i % Port::ALL.size()]));
        std::this_thread::sleep_for(1ms);
    }
    std::this_thread::sleep_for(500ms);

    const auto start = Clock::now();
    server.reset();
    EXPECT_LT(Clock::now() - start, HttpFront::REQUEST_DEADLINE);
    EXPECT_EQ(std::ranges::count_if(silent, [](const auto& connection) { return connection->EndsWithin(1s); }),
              silent.size());
}

} // namespace

} // namespace tw::server
