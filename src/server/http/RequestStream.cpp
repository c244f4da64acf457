/*
 * Passes one connected socket to the HTTP library under limits on time and on the size of the
 * head. Reads go through a buffer: when it is empty, read refills it with a single recv, then
 * checks the bytes with CountHead before copying them out. Writes go straight to the socket in a
 * loop. Both directions wait in Await, reads against a deadline set at construction and writes
 * against one set by the first write.
 */
#include "server/http/RequestStream.h"

#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace tw::server {

namespace {

/// The numeric address and port of either end of a connection.
void Describe(int socket, int (*name)(int, sockaddr*, socklen_t*), std::string& ip, int& port)
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    std::array<char, NI_MAXHOST> host{};
    std::array<char, NI_MAXSERV> service{};
    // On failure ip and port keep whatever the caller had put in them.
    if (name(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0 ||
        getnameinfo(reinterpret_cast<const sockaddr*>(&address), length, host.data(), host.size(), service.data(),
                    service.size(), NI_NUMERICHOST | NI_NUMERICSERV) != 0)
        return;
    ip = host.data();
    port = std::atoi(service.data());
}

} // namespace

RequestStream::RequestStream(int socket, Clock::duration allowance, Clock::duration patience, size_t headLimit)
    : connection(socket), allowance(allowance), patience(patience), readDeadline(Clock::now() + allowance),
      headLeft(headLimit)
{}

bool RequestStream::Await(short events, Clock::time_point until) const
{
    for (;;) {
        // Worked out again on each turn, so a signal that interrupts poll does not start the
        // deadline over.
        const auto left = std::min(until - Clock::now(), patience);
        if (left <= Clock::duration::zero()) return false;
        pollfd entry{.fd = connection, .events = events, .revents = 0};
        // Rounded up, because a remainder of 0.4 ms cut to 0 would make poll return at once,
        // before the deadline.
        const int ready = poll(&entry, 1, int(std::chrono::ceil<std::chrono::milliseconds>(left).count()));
        if (ready > 0) return true;
        if (ready == 0 || errno != EINTR) return false;
    }
}

bool RequestStream::is_readable() const
{
    // Bytes already buffered count as readable even after the deadline, which is tested only when
    // the socket must be waited for.
    return bufferStart < bufferEnd || Await(POLLIN, readDeadline);
}

bool RequestStream::is_writable() const
{
    return Await(POLLOUT, writeDeadline.value_or(Clock::now() + allowance));
}

ssize_t RequestStream::read(char* bytes, size_t size)
{
    if (bufferStart == bufferEnd) {
        if (!is_readable()) return -1;
        const ssize_t received = recv(connection, buffer.data(), buffer.size(), 0);
        if (received <= 0) return received;
        bufferStart = 0;
        bufferEnd = size_t(received);
    }
    const size_t taken = std::min(size, bufferEnd - bufferStart);
    if (!CountHead(buffer.data() + bufferStart, taken)) return -1;
    std::memcpy(bytes, buffer.data() + bufferStart, taken);
    bufferStart += taken;
    return ssize_t(taken);
}

bool RequestStream::CountHead(const char* bytes, size_t size)
{
    // The line break of the last header, then an empty line.
    constexpr uint32_t HEAD_END = '\n' << 16 | '\r' << 8 | '\n';
    // The test comes before the count goes down, so a head of exactly the limit passes. Once the
    // blank line is found, the body is not counted.
    for (size_t i = 0; i < size && !headEnded; ++i) {
        if (headLeft == 0) return false;
        --headLeft;
        // The cast keeps a byte above 0x7F from being sign-extended over the earlier ones. After
        // "\r\n\r\n" the tail is 0x0A0D0A, which equals HEAD_END.
        headTail = (headTail << 8 | uint8_t(bytes[i])) & 0xFFFFFF;
        headEnded = headTail == HEAD_END;
    }
    return true;
}

ssize_t RequestStream::write(const char* bytes, size_t size)
{
    // The library expects every byte to be sent at once, so a partial send goes on until the deadline.
    if (!writeDeadline) writeDeadline = Clock::now() + allowance;
    for (size_t sent = 0; sent < size;) {
        if (!is_writable()) return -1;
        // MSG_DONTWAIT keeps send from blocking past the deadline when the socket's buffer is
        // full, and MSG_NOSIGNAL makes a closed peer an error instead of a SIGPIPE that would end
        // the process.
        const ssize_t taken = send(connection, bytes + sent, size - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (taken < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) return -1;
        sent += size_t(std::max<ssize_t>(taken, 0));
    }
    return ssize_t(size);
}

void RequestStream::get_remote_ip_and_port(std::string& ip, int& port) const
{
    Describe(connection, &getpeername, ip, port);
}

void RequestStream::get_local_ip_and_port(std::string& ip, int& port) const
{
    Describe(connection, &getsockname, ip, port);
}

} // namespace tw::server
