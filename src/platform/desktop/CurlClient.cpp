/*
 * Carries out HTTP requests on one thread through a curl multi handle. Start puts an Exchange in
 * `waiting` under the mutex and wakes the loop in Run, which moves it to `running`, lets curl work
 * and hands the result to its completion. Completions are therefore called on that thread, not on
 * the one that called Start. Requests still unfinished at destruction are dropped without a call.
 */
#include "platform/desktop/CurlClient.h"

#include "platform/PlatformError.h"

#include <curl/curl.h>

#include <algorithm>

namespace tw {

namespace {
constexpr size_t MAX_BODY_BYTES = 32 << 20;
constexpr long MAX_REDIRECTS = 5;
constexpr int IDLE_WAIT_MILLIS = 60'000;
constexpr const char* PROTOCOLS = "http,https";

/// A proxy could not reach a server on this machine.
std::string HostsWithoutProxy()
{
    const char* chosen = std::getenv("no_proxy");
    if (!chosen) chosen = std::getenv("NO_PROXY");
    // A lone star already exempts every host, and curl understands it only when it stands alone,
    // so nothing is added.
    if (chosen && std::string_view(chosen) == "*") return chosen;
    return std::string("localhost,127.0.0.0/8,::1,") + (chosen ? chosen : "");
}

size_t Receive(char* bytes, size_t, size_t count, void* target)
{
    auto& body = *static_cast<std::string*>(target);
    // Taking fewer bytes than offered makes curl abort the transfer, so a body over 32 MiB ends as
    // an error and is never delivered cut short.
    if (body.size() + count > MAX_BODY_BYTES) return 0;
    body.append(bytes, count);
    return count;
}
} // namespace

/// One request and its curl handle.
class CurlClient::Exchange {
public:
    Exchange(HttpRequest toSend, Completion complete) : request(std::move(toSend)), complete(std::move(complete))
    {
        Set(CURLOPT_URL, request.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, PROTOCOLS);
        Set(CURLOPT_REDIR_PROTOCOLS_STR, PROTOCOLS);
        // curl copies string options, so this temporary may go at once.
        Set(CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
        Set(CURLOPT_NOSIGNAL, 1L);
        // Otherwise giving up on a slow name lookup waits for that lookup, and every other transfer with it.
        Set(CURLOPT_QUICK_EXIT, 1L);
        // Requests are few, and an idle connection would hold one of the server's threads.
        Set(CURLOPT_FORBID_REUSE, 1L);
        // Zero would mean no limit to curl: 0.0005 seconds comes to 0 ms and is raised to 1.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request.timeoutSeconds * 1000)));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        // curl keeps this address, so an Exchange must stay where it was made.
        Set(CURLOPT_WRITEDATA, &body);
        if (request.body) {
            SetUpPost();
        } else {
            // Only requests without a body follow redirects; a POST gets the redirect itself as
            // its reply.
            Set(CURLOPT_FOLLOWLOCATION, 1L);
            Set(CURLOPT_MAXREDIRS, MAX_REDIRECTS);
        }
    }
    Exchange(const Exchange&) = delete;
    Exchange& operator=(const Exchange&) = delete;

    ~Exchange()
    {
        // The handle goes first, because it refers to the header list without owning it.
        curl_easy_cleanup(handle);
        curl_slist_free_all(headers);
    }

    CURL* Handle() const { return handle; }

    void Finish(CURLcode result)
    {
        // An error means that the transfer failed. A reply such as 404 still arrives with its
        // status and body.
        if (result != CURLE_OK) return complete({.error = curl_easy_strerror(result)});
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        complete({.status = static_cast<int>(status), .body = std::move(body)});
    }

private:
    template <class T>
    void Set(CURLoption option, T value)
    {
        curl_easy_setopt(handle, option, value);
    }

    void SetUpPost()
    {
        // Not copied by curl, so `request` has to keep the body until the transfer ends.
        Set(CURLOPT_POSTFIELDS, request.body->data());
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
        headers = curl_slist_append(headers, ("Content-Type: " + request.contentType).c_str());
        // The empty header stops curl from waiting for the server's consent before it sends a
        // large body.
        headers = curl_slist_append(headers, "Expect:");
        Set(CURLOPT_HTTPHEADER, headers);
    }

    HttpRequest request;
    Completion complete;
    CURL* handle = curl_easy_init();
    curl_slist* headers = nullptr;
    std::string body;
};

CurlClient::CurlClient()
{
    if (curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi = curl_multi_init();
    if (!multi) throw PlatformError("the HTTP library could not be started");
    // Comes last, since Run uses `multi` from its first step.
    thread = std::jthread([this](const std::stop_token& stop) { Run(stop); });
}

CurlClient::~CurlClient()
{
    thread.request_stop();
    curl_multi_wakeup(multi);
    // After this nobody else touches `running`. Each handle must then leave `multi` before its
    // Exchange cleans it up.
    thread.join();
    for (const auto& [handle, exchange] : running) curl_multi_remove_handle(multi, handle);
    running.clear();
    waiting.clear();
    curl_multi_cleanup(multi);
    curl_global_cleanup();
}

void CurlClient::Start(HttpRequest request, Completion complete)
{
    auto exchange = std::make_unique<Exchange>(std::move(request), std::move(complete));
    const std::lock_guard lock(waitingMutex);
    waiting.push_back(std::move(exchange));
    curl_multi_wakeup(multi);
}

void CurlClient::Run(const std::stop_token& stop)
{
    while (!stop.stop_requested()) {
        AdmitWaiting();
        int active = 0;
        curl_multi_perform(multi, &active);
        CompleteFinished();
        // curl remembers a wakeup that comes before the poll, so a Start just after AdmitWaiting
        // still cuts this wait short.
        if (!stop.stop_requested()) curl_multi_poll(multi, nullptr, 0, IDLE_WAIT_MILLIS, nullptr);
    }
}

void CurlClient::AdmitWaiting()
{
    const std::lock_guard lock(waitingMutex);
    for (auto& exchange : std::exchange(waiting, {})) {
        CURL* handle = exchange->Handle();
        if (curl_multi_add_handle(multi, handle) == CURLM_OK)
            running[handle] = std::move(exchange);
        else
            exchange->Finish(CURLE_FAILED_INIT);
    }
}

void CurlClient::CompleteFinished()
{
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        CURL* handle = message->easy_handle;
        // The result is read before the handle is removed, which invalidates `message`. The erase
        // comes last because it destroys the handle.
        running.at(handle)->Finish(message->data.result);
        curl_multi_remove_handle(multi, handle);
        running.erase(handle);
    }
}

} // namespace tw
