#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace tw {

struct HttpRequest {
    std::string url;

    /// With a body the request is a POST, without one a GET.
    std::optional<std::string> body;
    std::string contentType;

    /// For the whole transfer, the name lookup included.
    float timeoutSeconds = 30;
};

struct HttpResponse {
    /// 0 when no answer came.
    int status = 0;
    std::string body;

    /// Why no answer came.
    std::string error;

    bool Ok() const { return status >= 200 && status < 300; }
};

/// A request under way, for a routine to wait on. `response` is filled when `done` turns true.
struct HttpTransfer {
    bool done = false;
    HttpResponse response;
};

/// Carries any number of requests at once, without ever holding up a frame.
class HttpClient {
public:
    using Completion = std::function<void(HttpResponse)>;

    virtual ~HttpClient() = default;

    /// Starts the request. It ends in a later Platform::Pump, well or badly; what is no web address ends badly.
    std::shared_ptr<const HttpTransfer> Send(HttpRequest request, std::function<void(const HttpResponse&)> onDone = {});

    /// Runs at the start of every Platform::Pump, for a client that has no thread of its own.
    virtual void Poll() {}

private:
    /// Calls `complete` once, at any time and on any thread.
    virtual void Start(HttpRequest request, Completion complete) = 0;
};

} // namespace tw
