/*
 * Runs CurlClient against an httplib server on the loopback interface, which listens on a thread
 * of its own. Tests send through Platform::Http() and pump frames until the transfer is done, as
 * it must still be open when Send returns. The /stuck route blocks until the fixture's destructor
 * fulfils a promise.
 */
#include "platform/PlatformTest.h"
#include "platform/desktop/CurlClient.h"

#include <httplib.h>

#include <future>

namespace tw {
namespace {

using namespace testing;

class Http : public PlatformTest {
protected:
    Http()
    {
        Restart({}, [](Services& services) { services.http = std::make_unique<CurlClient>(); });
        server.new_task_queue = [] { return new httplib::ThreadPool(4); };
        server.Post("/echo", [](const auto& request, auto& reply) {
            reply.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
        });
        server.Get("/hello", [](const auto&, auto& reply) { reply.set_content("hello", "text/plain"); });
        server.Get("/to", [](const auto& request, auto& reply) { reply.set_redirect(request.get_param_value("url")); });
        // A shared future, because several requests may wait here at once, each holding one of the
        // four pool threads.
        server.Get("/stuck", [released = release.get_future().share()](const auto&, auto&) { released.wait(); });
        address = fmt::format("http://127.0.0.1:{}", server.bind_to_any_port("127.0.0.1"));
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }

    ~Http() override
    {
        // Before stop(), or a handler still waiting in /stuck would keep its pool thread from
        // ending.
        release.set_value();
        server.stop();
    }

    static HttpResponse Fetch(HttpRequest request)
    {
        const auto transfer = Platform::Http().Send(std::move(request));
        EXPECT_FALSE(transfer->done);
        EXPECT_TRUE(PumpUntil([&] { return transfer->done; }));
        return transfer->response;
    }

    httplib::Server server;
    std::promise<void> release;
    std::string address;
    // Declared last, so it is joined first, while the server that it runs still exists.
    std::jthread listener;
};

TEST_F(Http, CarriesBodiesAndStatusesPastAnyProxy)
{
    const ScopedVariable proxy("http_proxy", "http://127.0.0.1:1");
    const ScopedVariable exceptions("no_proxy", "example.org");
    const std::string body = std::string(200'000, 'x') + '\0' + "end";
    EXPECT_TRUE(Fetch({address + "/echo", body, "application/json"}).body == "application/json|" + body);
    EXPECT_EQ(Fetch({address + "/echo", "", "text/plain"}).body, "text/plain|");
    EXPECT_EQ(Fetch({address + "/to?url=/hello"}).body, "hello");
    const HttpResponse missing = Fetch({address + "/missing"});
    EXPECT_EQ(missing.status, 404);
    EXPECT_FALSE(missing.Ok());
}

TEST_F(Http, WhatCannotOrMayNotBeFetchedEndsWithAReason)
{
    WriteFile("secret", "secret");
    const std::string file = "file://" + (folder.Path() / "secret").string();
    for (const std::string& url :
         {file, address + "/to?url=" + file, std::string("http://127.0.0.1:1/"), std::string()}) {
        const HttpResponse response = Fetch({url});
        // Status 0 and an empty body show that neither the direct file URL nor the redirect to it
        // gave up the file's text.
        EXPECT_THAT(response, FieldsAre(0, "", Not(IsEmpty()))) << url;
    }
}

TEST_F(Http, AStuckTransferHoldsUpNoOtherAndIsDroppedAtShutdown)
{
    Platform::Http().Send({.url = address + "/stuck", .timeoutSeconds = 600}, [](const auto&) { ADD_FAILURE(); });
    EXPECT_EQ(Fetch({address + "/hello"}).body, "hello");
    EXPECT_THAT(Fetch({.url = address + "/stuck", .timeoutSeconds = 0.05f}).error, HasSubstr("Timeout"));
    // The first transfer is still open here, and its callback fails the test if shutdown or a
    // later frame calls it.
    Restart();
    Settle();
}

} // namespace
} // namespace tw
