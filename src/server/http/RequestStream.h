#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <optional>

namespace tw::server {

/// One accepted connection, as the HTTP library reads and writes it. The whole request must arrive before a deadline,
/// and the whole reply be taken within the same allowance from its first byte, so a client that trickles holds its
/// connection for a bounded time; no single wait lasts longer than the patience.
class RequestStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    RequestStream(int socket, Clock::duration allowance, Clock::duration patience);

    bool is_readable() const override;
    bool is_writable() const override;
    ssize_t read(char* bytes, size_t size) override;
    ssize_t write(const char* bytes, size_t size) override;
    void get_remote_ip_and_port(std::string& ip, int& port) const override;
    void get_local_ip_and_port(std::string& ip, int& port) const override;
    socket_t socket() const override { return connection; }

private:
    /// Whether the socket is ready for the events before the time runs out.
    bool Await(short events, Clock::time_point until) const;

    int connection;
    Clock::duration allowance;
    Clock::duration patience;
    Clock::time_point readDeadline;
    std::optional<Clock::time_point> writeDeadline;
    /// The library reads a request's head a byte at a time.
    std::array<char, 4096> buffer{};
    size_t bufferStart = 0;
    size_t bufferEnd = 0;
};

} // namespace tw::server
