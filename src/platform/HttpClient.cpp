#include "platform/HttpClient.h"

#include "core/Url.h"
#include "platform/Platform.h"

namespace tw {

std::shared_ptr<const HttpTransfer> HttpClient::Send(HttpRequest request,
                                                     std::function<void(const HttpResponse&)> onDone)
{
    auto transfer = std::make_shared<HttpTransfer>();
    // The callback moves on into the posted action, so that what it holds is let go of on the main thread.
    Completion complete = [transfer, onDone = std::move(onDone)](HttpResponse response) mutable {
        Platform::Post([transfer, onDone = std::move(onDone), response = std::move(response)]() mutable {
            *transfer = {.done = true, .response = std::move(response)};
            if (onDone) onDone(transfer->response);
        });
    };
    if (IsWebUrl(request.url))
        Start(std::move(request), std::move(complete));
    else
        complete({.error = "not an http or https address"});
    return transfer;
}

} // namespace tw
