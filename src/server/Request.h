#pragma once

#include "core/Json.h"
#include "core/Protocol.h"

#include <stdexcept>
#include <string>

namespace tw::server {

/// A body lacks a key, or holds a value of the wrong type. It is answered with HTTP status 400.
class MalformedRequest : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The code of a refusal that has none of its own. No request gives it a meaning, so it sets nothing off in the game.
inline constexpr int REFUSED = 9;

/// Ends a request with a result code, and undoes all that it changed.
struct Refusal : std::runtime_error {
    explicit Refusal(int code = REFUSED) : runtime_error("the rules refuse this"), code(code) {}

    int code;
};

inline void Require(bool condition, int code = REFUSED)
{
    if (!condition) throw Refusal{code};
}

/// What a lookup found; refuses the request when it found nothing.
template <class T>
T& Require(T* found, int code = REFUSED)
{
    Require(found != nullptr, code);
    return *found;
}

template <class T>
T Require(std::optional<T> found, int code = REFUSED)
{
    Require(found.has_value(), code);
    return *std::move(found);
}

/// A deciphered request. Every read throws MalformedRequest for a value that is absent or does not fit.
class Request {
public:
    Request(std::string_view text, std::string_view host);

    const std::string& UserID() const { return userID; }
    const std::string& Device() const { return device; }

    /// When the game made the request, on its copy of the server's clock.
    int64_t Time() const { return time; }

    /// The name by which the game reached this server.
    const std::string& Host() const { return host; }

    /// A number, an enumeration, a text or a list of records.
    template <class T>
    T Get(std::string_view key) const
    {
        const Json& value = body[key];
        constexpr bool wantsNumber = std::is_arithmetic_v<T> || std::is_enum_v<T>;
        if (!(wantsNumber ? value.IsNumber() : std::same_as<T, std::string> ? value.IsString() : value.IsArray()))
            Reject(key, "missing or of the wrong type");
        try {
            return value.As<T>();
        } catch (const JsonError& error) {
            Reject(key, error.what());
        }
    }

    /// A short text that may be absent or null, and is empty then.
    std::string Label(std::string_view key) const;

    /// A text of indexes joined by commas.
    std::vector<uint64_t> Indexes(std::string_view key) const;

private:
    [[noreturn]] static void Reject(std::string_view key, std::string_view reason);

    Json body;
    std::string host;
    std::string userID;
    std::string device;
    int64_t time = 0;
};

} // namespace tw::server
