/*
 * Parses a request body once and gives typed access to its keys. The constructor reads the fields
 * that each request must carry, and handlers fetch the rest by key. A failed check on a key goes
 * through Reject, which throws, so no caller sees a half-valid value.
 */
#include "server/Request.h"

#include "core/Strings.h"

#include <fmt/format.h>

namespace tw::server {

namespace {

constexpr size_t MAX_LABEL_BYTES = 256;

} // namespace

Request::Request(std::string_view text, std::string_view host) : body(Json::TryParse(text)), host(host)
{
    if (!body.IsObject()) throw MalformedRequest("the body does not decipher to a JSON object");
    userID = Get<std::string>("userID");
    time = Get<int64_t>("time");
    device = Label("idfa");
    // Label returns an empty text for an absent or null key, so this check makes the device
    // mandatory.
    if (device.empty()) Reject("idfa", "missing");
}

std::string Request::Label(std::string_view key) const
{
    // Tested first because Get rejects null as the wrong type.
    if (body[key].IsNull()) return {};
    auto label = Get<std::string>(key);
    if (label.size() > MAX_LABEL_BYTES) Reject(key, "too long");
    return label;
}

std::vector<uint64_t> Request::Indexes(std::string_view key) const
{
    const auto text = Get<std::string>(key);
    std::vector<uint64_t> indexes;
    // An empty text is a valid empty list. "3,7" gives 3 and 7, while "3,x" rejects the whole
    // request.
    if (text.empty()) return indexes;
    for (const std::string_view piece : Split(text, ',')) {
        const auto index = ParseNumber<uint64_t>(piece);
        if (!index) Reject(key, "not a list of indexes");
        indexes.push_back(*index);
    }
    return indexes;
}

void Request::Reject(std::string_view key, std::string_view reason)
{
    throw MalformedRequest(fmt::format("\"{}\": {}", key, reason));
}

} // namespace tw::server
