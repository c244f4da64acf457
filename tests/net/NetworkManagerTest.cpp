/*
 * Sends packets to a scripted server and checks what goes out, which replies reach a handler and
 * which end in a box. A test chooses the answer, sends, then steps, since replies are handed over
 * in a step and not while sending. Handlers and queue actions write to the shared `log`, so its
 * order and gaps are the evidence. A box waits on `host` until the test takes it and answers yes
 * or no.
 */
#include "core/Format.h"
#include "foundation/Localization.h"
#include "support/ScriptedServerTest.h"

namespace tw {
namespace {

using namespace testing;

/// Four attempts, each followed by its pause.
constexpr float seriesSeconds = 4.5f;

class Link : public ScriptedServerTest {
protected:
    /// A handler that logs "name:code".
    ReplyHandler Logged(std::string name)
    {
        return [this, name](const Reply& reply) { log.push_back(Format("{0}:{1}", name, reply.ret)); };
    }

    /// The server answers each request with the code that it carries under "want".
    void AnswerAsWanted()
    {
        answer = [this](const Request& request) { return Sealed(Json{{"ret", request.body["want"]}}.Dump()); };
    }

    void InitQueue()
    {
        Network().InitQueue([this] { log.emplace_back("end"); }, [this] { log.emplace_back("refused"); });
    }

    // With `rets` left empty, a reply of 1 lets the queue go on and a 3 stops it; the list {1, 2}
    // lets a 2 through as well.
    void Enqueue(std::string name, int want, std::vector<int> rets = {})
    {
        Network().Enqueue(Packet::EVENT_PROGRESS, {{"want", want}}, Logged(name), Blocking::YES, std::move(rets));
    }

    // Takes the box that the reply to one request raises. That request has a logging handler, so a
    // `log` that stays empty shows that the code never got as far as a handler.
    RecordedHost::Box BoxAfter(std::string_view reply)
    {
        AnswerAll(reply);
        Network().SendOnlyHeader(Packet::ENERGY_SYNC, Logged("handler"));
        Step();
        return host->TakeBox();
    }

    void AskStatus(std::string_view reply)
    {
        AnswerAll(reply);
        Network().InitServerStatus();
        Step();
    }

    std::vector<std::string> log;
};

// UINT64_MAX must be written digit for digit; a double would round it up to 18446744073709551616.
// The time, device and region are the defaults of the fakes, whose language "en" goes out as "EN".
TEST_F(Link, ARequestCarriesItsKeysAndThenTheHeader)
{
    Network().SendWithDictionary(Packet::GEAR_UPGRADE, {{"invenIDX", UINT64_MAX}});
    EXPECT_EQ(Http().requests.at(0).url, "http://127.0.0.1:11003/1304");
    EXPECT_EQ(Http().requests[0].contentType, "application/json");
    EXPECT_THAT(received.at(0).body.Dump(),
                MatchesRegex(R"(\{"invenIDX":18446744073709551615,"comm":"AOS","userID":"-1","gameVer":1[0-9]{4},)"
                             R"("gameID":1,"time":1768392000000,"idfa":"test-device","deviceID":"Test device",)"
                             R"("countryCode":"GBR","langCode":"EN"\})"));
}

TEST_F(Link, TheDevicesKeyFollowsTheHeaderOnEveryPortButTheStatusOne)
{
    host->deviceKey = "the device's secret";
    Network().SendOnlyHeader(Packet::ENERGY_SYNC, {});
    Network().SendWithDictionary(Packet::DATA_TABLE, {{"type", "fish"}});
    Step();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_THAT(received[0].body.Dump(), EndsWith(R"("langCode":"EN","deviceKey":"the device's secret"})"));
    EXPECT_FALSE(received[1].body.Has("deviceKey"));
}

TEST_F(Link, OrdinaryCodesReachTheHandlerAndNegativeOnesComeWithoutText)
{
    AnswerAsWanted();
    std::vector<std::string> texts;
    const auto keepText = [&](const Reply& reply) { texts.push_back(reply.text); };
    Network().SendWithDictionary(Packet::EQUIP_GEAR, {{"want", 2}}, keepText);
    Network().SendWithDictionary(Packet::EQUIP_GEAR, {{"want", -3}}, keepText, Blocking::NO);
    Network().SendWithDictionary(Packet::EQUIP_GEAR, {{"want", 1}}, {}, Blocking::NO);
    // One request of the three blocks, hence one overlay. No text has come yet, as replies wait
    // for the step.
    EXPECT_EQ(host->overlays, 1);
    EXPECT_THAT(texts, IsEmpty());
    Step();
    EXPECT_THAT(texts, ElementsAre(R"({"ret":2})", ""));
    EXPECT_EQ(host->overlays, 0);
    EXPECT_THAT(host->boxes, IsEmpty());
}

TEST_F(Link, EveryKindOfFailureIsResentUnchangedEvenInAPause)
{
    const HttpResponse failures[] = {{}, {500, Sealed(R"({"ret":1})").body}, {200, "<html>"}, Sealed("")};
    // `received` already holds the current request, so the first one gets (1 - 1) % 4 = 0. The
    // fifth gets 0 again and fails like the first, which is why the log stays empty.
    answer = [&](const Request&) { return failures[(received.size() - 1) % 4]; };
    // Retries must not depend on scaled time, or they would stand still in a paused game.
    Time::SetScale(0);
    Network().SendOnlyHeader(Packet::ENERGY_SYNC, Logged("a"));
    // A body built afresh for a retry would now carry a later time and differ from the first.
    Clock().now += 5000;
    RunFor(0.9f);
    EXPECT_EQ(received.size(), 1u);
    EXPECT_EQ(host->overlays, 0);

    RunFor(seriesSeconds);
    const auto box = host->TakeBox();
    EXPECT_EQ(box.text, Localization::Get("unstablenetwork"));
    box.yes();
    std::vector<float> timeouts;
    for (const HttpRequest& request : Http().requests) timeouts.push_back(request.timeoutSeconds);
    // The four attempts of a series allow 5 seconds more each time; the yes starts a new series at
    // 10.
    EXPECT_THAT(timeouts, ElementsAre(10, 15, 20, 25, 10));
    EXPECT_THAT(Http().requests, Each(Field(&HttpRequest::body, Http().requests[0].body)));
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Link, YesResendsExactlyTheStrandedRequests)
{
    Network().SendOnlyHeader(Packet::ENERGY_SYNC, Logged("a"));
    Network().SendOnlyHeader(Packet::QUEST_SYNC, Logged("b"));
    RunFor(seriesSeconds);
    AnswerAll(R"({"ret":1})");
    host->TakeBox().yes();
    Step();
    EXPECT_THAT(log, ElementsAre("a:1", "b:1"));

    // With no request stranded any more, a yes has nothing to resend and must not quit either.
    received.clear();
    Network().NetworkUnstable();
    host->TakeBox().yes();
    EXPECT_THAT(received, IsEmpty());
    EXPECT_FALSE(Device().IsQuitRequested());
}

// The first box has one asker, whose end action replaces quitting. The second is shared with a
// stranded request that brought no end action, so a no quits although the other asker has one.
TEST_F(Link, NoQuitsUnlessEveryAskerHasAnEndAction)
{
    const Action end = [&] { log.emplace_back("end"); };
    Network().NetworkUnstable(end);
    host->TakeBox().no();
    EXPECT_THAT(log, ElementsAre("end"));
    EXPECT_FALSE(Device().IsQuitRequested());

    Network().SendOnlyHeader(Packet::ENERGY_SYNC);
    RunFor(seriesSeconds);
    Network().NetworkUnstable(end);
    host->TakeBox().no();
    EXPECT_TRUE(Device().IsQuitRequested());
    EXPECT_THAT(Events(), ElementsAre("EXIT_GAME"));
}

TEST_F(Link, WithoutANetworkNothingIsSent)
{
    Device().reachable = false;
    EXPECT_EQ(BoxAfter(R"({"ret":1})").text, Localization::Get("networkdisconnect"));
    EXPECT_THAT(received, IsEmpty());
}

TEST_F(Link, OnlyAnExplicitZeroWipesTheDevice)
{
    // 4294967296 is 2^32, which turns into 0 when cut to 32 bits; null and empty text could be
    // converted to 0 as well.
    for (const char* reply : {"{}", "[]", "junk", R"({"ret":null})", R"({"ret":""})", R"({"ret":4294967296})"})
        EXPECT_EQ(BoxAfter(reply).text, Localization::Get("networkerror")) << reply;
    EXPECT_EQ(host->wipes, 0);

    BoxAfter(R"({"ret":0})").yes();
    EXPECT_EQ(host->wipes, 1);
    EXPECT_TRUE(Device().IsQuitRequested());
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Link, TheCentralCodesShowTheirBoxesAndOnlyMaintenanceOpensAWebPage)
{
    // One hour ahead of UTC, so the fake clock's noon is shown as 13:00.
    Clock().utcOffset = 3'600'000;
    const auto downtime = [&](int ret, const char* url) {
        // The braces in the message must come through unchanged, not be filled in as a format.
        const Json reply{{"ret", ret},
                         {"server_msg", "Closed"},
                         {"server_long_msg", "Back {0}"},
                         {"start_time", Clock().now},
                         {"end_time", INT64_MAX},
                         {"server_return_url", url}};
        return BoxAfter(reply.Dump());
    };
    const auto box = downtime(80, "https://news.example/");
    EXPECT_EQ(box.title, "Closed");
    EXPECT_THAT(box.text, StartsWith("Back {0}\n14 Jan 2026, 13:00 ~ "));
    box.yes();
    // Neither of these opens a page: the first address is not a web address, and code 90 opens
    // none even for https.
    downtime(80, "file:///etc/passwd").yes();
    downtime(90, "https://other.example/").yes();
    EXPECT_THAT(Device().opened, ElementsAre("https://news.example/"));

    EXPECT_EQ(BoxAfter(R"({"ret":81})").text, Localization::Get("multi_access"));
    EXPECT_EQ(Events().size(), 3u);
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(Link, ADowntimeWithATimeUnsetShowsNoPeriod)
{
    // A zero at either end or a negative start counts as unset, and one unset end drops the whole
    // period from the text.
    const std::pair<int64_t, int64_t> periods[]{{0, 0}, {0, Clock().now}, {Clock().now, 0}, {-1, Clock().now}};
    for (const int ret : {80, 90}) {
        for (const auto& [start, end] : periods) {
            const Json reply{{"ret", ret},
                             {"server_msg", "Closed"},
                             {"server_long_msg", "Back soon"},
                             {"start_time", start},
                             {"end_time", end}};
            EXPECT_EQ(BoxAfter(reply.Dump()).text, "Back soon") << ret << " " << start << " " << end;
        }
    }
    const Json missing{{"ret", 90}, {"server_long_msg", "Back soon"}};
    EXPECT_EQ(BoxAfter(missing.Dump()).text, "Back soon");
}

TEST_F(Link, AQueueSendsOneAtATimeAndOutlastsFailedTransfers)
{
    InitQueue();
    EXPECT_FALSE(Network().SendQueue());
    Enqueue("a", 1);
    Enqueue("b", 2, {1, 2});
    EXPECT_TRUE(Network().SendQueue());
    EXPECT_EQ(received.size(), 1u);
    // No answer is set yet, so the attempts fail. The queue must keep its place: the yes resends
    // "a", and "b" follows its reply.
    RunFor(seriesSeconds);
    AnswerAsWanted();
    host->TakeBox().yes();
    RunFor(0.1f);
    EXPECT_THAT(log, ElementsAre("a:1", "b:2", "end"));
}

// The handler still gets the code that stops the queue, but "b" is not sent and "end" is not
// logged.
TEST_F(Link, ARefusedCodeStopsTheQueue)
{
    AnswerAsWanted();
    InitQueue();
    Enqueue("a", 3);
    Enqueue("b", 1);
    Network().SendQueue();
    RunFor(0.1f);
    EXPECT_THAT(log, ElementsAre("a:3", "refused"));
}

// The old reply is still on its way when InitQueue starts the new chain. Its handler runs all the
// same, but it must not advance the new queue, which would log "end" early or twice.
TEST_F(Link, TheReplyOfADroppedChainLeavesTheNewOneAlone)
{
    AnswerAsWanted();
    for (const char* name : {"old", "new"}) {
        InitQueue();
        Enqueue(name, 1);
        Network().SendQueue();
    }
    RunFor(0.1f);
    EXPECT_THAT(log, ElementsAre("old:1", "new:1", "end"));
}

TEST_F(Link, AnOpenStatusNamesTheGameServer)
{
    AskStatus(R"({"ret":1,"status":7,"serverip":"game.example"})");
    EXPECT_TRUE(Network().Initialized());
    Network().SendOnlyHeader(Packet::DATA_VERSION);
    EXPECT_EQ(Http().requests.back().url, "http://game.example:11000/1001");
}

TEST_F(Link, OfTheOtherStatusesOnlyADeclinedUpdateGoesOn)
{
    // The host "a/b#" is refused because a slash or hash would cut the host short within an
    // address. Only the forced update opens a page.
    const std::pair<const char*, std::string> stops[] = {
        {R"({"ret":1,"status":0,"message":"Gone fishing"})", "Gone fishing"},
        {R"({"ret":1,"status":3,"updateURL":"https://get.example/"})", Localization::Get("updateforce")},
        {R"({"ret":1,"status":1,"serverip":"a/b#"})", Localization::Get("networkerror")},
        {R"({"ret":5})", Localization::Get("networkerror")},
    };
    for (const auto& [reply, text] : stops) {
        AskStatus(reply);
        const auto box = host->TakeBox();
        EXPECT_EQ(box.text, text);
        box.yes();
    }
    EXPECT_EQ(Events().size(), std::size(stops));
    EXPECT_THAT(Device().opened, ElementsAre("https://get.example/"));

    // Here the player's answer decides: nothing is initialised while the box is up, and a no goes
    // on without the update.
    AskStatus(R"({"ret":1,"status":2})");
    EXPECT_FALSE(Network().Initialized());
    host->TakeBox().no();
    EXPECT_TRUE(Network().Initialized());
}

} // namespace
} // namespace tw
