#pragma once

#include "server/Request.h"

#include <optional>

namespace tw::server {

class Database;

/// The place of one request among the replies that are kept, so that a resend changes nothing a second time. A resend
/// has the same packet and the same text, its "time" included. The text carries the device's key and may carry a
/// sign-in token, so only its hash is kept.
class SentReply {
public:
    SentReply(Database& database, int packet, const Request& request, std::string_view text)
        : database(database), packet(packet), request(request), text(text)
    {}

    std::optional<Json> Find() const;

    /// Keeps the reply, and forgets all but the device's most recent ones.
    void Keep(const Json& reply) const;

private:
    Database& database;
    int packet;
    const Request& request;
    std::string_view text;
};

} // namespace tw::server
