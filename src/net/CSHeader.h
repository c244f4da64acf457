#pragma once

#include "core/Json.h"
#include "core/Protocol.h"
#include "net/Reply.h"

#include <string>

namespace tw {

/// Whether the loading overlay keeps the player from acting while a request is under way.
enum class Blocking { NO, YES };

/// One request, from its making until its reply has been handled.
struct CSHeader {
    /// Fixes the request's text: the caller's keys (an object, or null for none), then the nine that every request
    /// carries, as they are at this moment, and last the device's key when it has one. The status port, which may be
    /// another server's, never gets the key.
    static CSHeader Create(std::string ip, Endpoint endpoint, Json dic, const std::string& userID,
                           const std::string& deviceKey = {});

    std::string URL() const;

    /// The time-out of the next attempt, which grows with each resend.
    float TimeoutSeconds() const;

    std::string ip;
    Endpoint endpoint;

    /// Every resend carries the same text, by which the server knows it for a resend.
    std::string content;

    ReplyHandler onSuccess;
    Blocking eventBlock = Blocking::YES;
    int retryCount = 0;
};

} // namespace tw
