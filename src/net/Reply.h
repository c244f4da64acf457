#pragma once

#include "core/Json.h"
#include "core/Protocol.h"

#include <functional>
#include <string>

namespace tw {

/// The server's answer to one request.
struct Reply {
    /// 1 is success; what the other codes mean belongs to the request.
    int ret = 0;

    /// The whole reply, read and as it came. With a negative code they are null and empty.
    Json json;
    std::string text;

    bool Ok() const { return ret == Ret::SUCCESS; }
};

/// A JsonError out of a handler counts as an unreadable reply: the network error box is shown and a queue stops.
using ReplyHandler = std::function<void(const Reply&)>;

} // namespace tw
