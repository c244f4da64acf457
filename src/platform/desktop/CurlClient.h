#pragma once

#include "platform/HttpClient.h"

#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace tw {

/// Real HTTP. The transfers run on a thread of their own, so that a reply is ready for the very next frame.
class CurlClient final : public HttpClient {
public:
    CurlClient();
    ~CurlClient() override;

private:
    class Exchange;

    void Start(HttpRequest request, Completion complete) override;
    void Run(const std::stop_token& stop);
    void AdmitWaiting();
    void CompleteFinished();

    void* multi = nullptr;
    std::mutex waitingMutex;
    std::vector<std::unique_ptr<Exchange>> waiting;

    /// By curl's handle. Only the thread touches these while it runs.
    std::map<void*, std::unique_ptr<Exchange>> running;

    std::jthread thread;
};

} // namespace tw
