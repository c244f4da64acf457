#pragma once

#include <httplib.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>

namespace tw::server {

/// One accepted connection, as the HTTP library reads and writes it. The whole request must arrive before a deadline,
/// and the whole reply be taken within the same allowance from its first byte, so a client that trickles holds its
/// connection for a bounded time; no single wait lasts longer than the patience. The head, the request line and its
/// headers, may take only so many bytes, because the library keeps the whole of it, however long, before judging it.
class RequestStream final : public httplib::Stream {
public:
    using Clock = std::chrono::steady_clock;

    RequestStream(int socket, Clock::duration allowance, Clock::duration patience, size_t headLimit);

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
    /// Counts the bytes about to be read that still belong to the head; false when they make it too long.
    bool CountHead(const char* bytes, size_t size);

    int connection;
    Clock::duration allowance;
    Clock::duration patience;
    Clock::time_point readDeadline;
    std::optional<Clock::time_point> writeDeadline;
    /// The library reads a request's head a byte at a time.
    std::array<char, 4096> buffer{};
    size_t bufferStart = 0;
    size_t bufferEnd = 0;
    size_t headLeft;
    /// The last three bytes of the head read so far, to find the blank line that ends it.
    uint32_t headTail = 0;
    bool headEnded = false;
};

} // namespace tw::server
