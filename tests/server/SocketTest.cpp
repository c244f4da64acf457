/*
 * Talks to the server over real HTTP on a loopback address, either to the program run as a process
 * of its own or to a server embedded in the test. Sockets encrypts each body, posts it to the
 * endpoint's port and decrypts the reply; Strangers adds an embedded server that runs for the
 * whole test. Elsewhere a test must start a server itself and, when that is an embedded one, copy
 * its address into `address` before calling Send. The request time is a plain counter, so each
 * Send is a new request, while posting one body twice is a resend.
 */
#include "server/EmbeddedServer.h"
#include "server/ServerTest.h"
#include "support/ServerProcess.h"

#include <fmt/format.h>
#include <httplib.h>

#include <csignal>
#include <fstream>
#include <thread>

namespace tw::server {

namespace {

using testing::HasSubstr;

struct Sockets : testing::Test {
    void AwaitServer() const
    {
        // Any HTTP reply counts, whatever its status. With 3000 waits of 10 ms the program has at
        // least 30 seconds to come up.
        for (int attempt = 0; !httplib::Client(address, Port::ALL.back()).Get("/"); ++attempt) {
            if (attempt == 3000) throw std::runtime_error("the server did not come up");
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    /// Null when no reply came.
    Json Post(Endpoint endpoint, const Json& body) const
    {
        // The client lives for one request, so no connection is left over from a server that has
        // since been killed or replaced.
        const auto result =
            httplib::Client(address, endpoint.port)
                .Post(fmt::format("/{}", endpoint.packet), cipher.AESEncrypt256(body.Dump()), "application/json");
        // Null means that the sender cannot know whether the request was carried out. A reply that
        // arrives but cannot be decrypted throws instead.
        return result ? Json::Parse(cipher.Decrypt256(result->body).value()) : Json();
    }

    Json Send(Endpoint endpoint, Json keys = {}) { return Send(device, endpoint, std::move(keys)); }
    Json Send(const Device& from, Endpoint endpoint, Json keys = {})
    {
        return Post(endpoint, from.Body(std::move(keys), ++time));
    }

    /// The device keeps the user id and key of a login that succeeds.
    Json LogIn(Device& from, Json keys = {{"socialType", 0}})
    {
        Json reply = Send(from, Packet::GAME_LOGIN, std::move(keys));
        // A refused login leaves the device as it was, so a test can go on with the id and key it
        // had.
        if (reply["ret"] != Json(Ret::SUCCESS)) return reply;
        from.userID = reply.Get<std::string>("userID");
        if (reply.Has("deviceKey")) from.key = reply.Get<std::string>("deviceKey");
        return reply;
    }
    Json LogIn() { return LogIn(device); }

    std::string address = RandomLoopbackAddress();
    TempFolder folder;
    const Cipher cipher{TEST_KEY};
    Device device{"over-the-wire"};
    int64_t time = 0;
};

TEST_F(Sockets, TheProgramServesAndAKillLosesNothingAcknowledgedAndPaysNothingTwice)
{
    // An optional, so that a second process can take the killed one's place on the same address
    // and folder.
    std::optional<ServerProcess> process(std::in_place, address, folder.path, TEST_KEY);
    AwaitServer();
    const Json status = Send(Packet::SERVER_STATUS);
    EXPECT_EQ(status["serverip"], address);
    const auto url = status.Get<std::string>("localeURL");
    // The last colon stands before the port, and the first slash after it begins the path. A
    // search from the start of the URL would stop at the slashes of the scheme.
    const size_t pathStart = url.find('/', url.rfind(':'));
    EXPECT_THAT(httplib::Client(url.substr(0, pathStart)).Get(url.substr(pathStart))->body, HasSubstr("fishname1,"));
    LogIn();

    std::atomic<int> sales = 0;
    // Strikes once 20 rounds are complete, wherever the next requests happen to be by then. If the
    // test leaves early, the jthread's destructor requests a stop and joins; without the check of
    // the token that join would wait for sales that no longer come.
    std::jthread killer([&](const std::stop_token& testEnded) {
        while (sales < 20 && !testEnded.stop_requested()) std::this_thread::yield();
        // SIGKILL cannot be caught, so the program gets no chance to save anything on its way out.
        process->End(SIGKILL);
    });
    std::vector<std::pair<Endpoint, Json>> unanswered;
    int64_t gold = Balance::STARTING_GOLD;
    // The step expression also runs after the round that was cut off, so that round counts as sold
    // although its replies are missing. A kill during round 21 gives 21 sales and the starting
    // gold plus 21 prices, which holds only if the resends below complete the round.
    for (; unanswered.empty(); ++sales, gold += LandedFish(1).Get<int>("fishPrice")) {
        // A cast, its catch and the sale make one round. Once the program is dead the rest of the
        // round goes unanswered too, and each body is kept in order with its original time.
        for (const auto& [endpoint, keys] :
             {std::pair{Packet::USE_ITEMS,
                        Json{{"energy", 1}, {"weightItem", 0}, {"ratioItem", 0}, {"luckItem", 0}, {"sonarItem", 0}}},
              {Packet::FISHING_RESULT, LandedFish(1)},
              {Packet::SELL_OR_KEEP, {{"processType", 1}, {"fishID", 1}}}})
            if (Json body = device.Body(keys, ++time); Post(endpoint, body).IsNull())
                unanswered.emplace_back(endpoint, std::move(body));
    }
    // After the join no other thread touches `process`, so it can be replaced.
    killer.join();

    process.emplace(address, folder.path, TEST_KEY);
    AwaitServer();
    // Some of these may have been carried out before the kill and others never received. Both
    // kinds must answer 1, and the gold and catch count below show that neither was lost or
    // applied twice.
    for (const auto& [endpoint, body] : unanswered) EXPECT_EQ(Post(endpoint, body)["ret"], 1);
    EXPECT_EQ(LogIn()["userGold"], gold);
    EXPECT_EQ(EntryWith(Send(Packet::INVENTORY_SYNC)["baitData"], "BaitID", 100)["catchCnt"], sales.load());
    EXPECT_EQ(process->End(SIGTERM), 0);
}

TEST_F(Sockets, AThousandFightsWithoutACastEarnNothing)
{
    const EmbeddedServer embedded({.key = std::string(TEST_KEY)});
    address = embedded.Address();
    LogIn();
    const Json fish = LandedFish(1);
    const Json refusal = Refusal().code; // the resolver's headers take the name of the constant
    int refused = 0;
    for (int report = 0; report < 1000; ++report)
        refused += Send(Packet::FISHING_RESULT, fish)["ret"] == refusal ? 1 : 0;
    EXPECT_EQ(refused, 1000);
    EXPECT_EQ(Send(Packet::SELL_OR_KEEP, {{"processType", 1}, {"fishID", 1}})["ret"], 2);
    // The totals are read back from the server, because refusals alone would not prove that
    // nothing was paid.
    const Json totals = Send(Packet::ENERGY_SYNC);
    EXPECT_EQ(totals["userGold"], Balance::STARTING_GOLD);
    EXPECT_EQ(totals["userLV"], 1);
    EXPECT_EQ(totals["userEXP"], 0);
    EXPECT_EQ(Send(Packet::FISH_RANKING, {{"fishID", 1}})["myBestPoint"], 0);

    // One paid cast covers one report: the first earns experience and the repeat is refused.
    const Json cast{{"energy", 1}, {"weightItem", 0}, {"ratioItem", 0}, {"luckItem", 0}, {"sonarItem", 0}};
    EXPECT_EQ(Send(Packet::USE_ITEMS, cast)["ret"], 1);
    EXPECT_GT(Send(Packet::FISHING_RESULT, fish).Get<int>("getXP"), 0);
    EXPECT_EQ(Send(Packet::FISHING_RESULT, fish)["ret"], refusal);
}

TEST_F(Sockets, OpensslAndCurlAloneCanLogIn)
{
    const ServerProcess process(address, folder.path, TEST_KEY);
    AwaitServer();
    const auto replyFile = folder.path / "reply.json";
    // Joining the key's characters with {:02x} writes each as two hex digits, the form that -K
    // expects: 32 characters become 64 digits, or 256 bits. The doubled braces come out of fmt as
    // single ones. The JSON stands between single quotes in the shell, so the body must not
    // contain one.
    const std::string script = fmt::format(
        R"(crypt() {{ openssl enc "$1" -aes-256-cbc -a -A -K {:02x} -iv 00000000000000000000000000000000; }}
           printf %s '{}' | crypt -e |
           curl -sSf --noproxy '*' -H 'Content-Type: application/json' --data-binary @- http://{}:11001/1105 |
           crypt -d > '{}')",
        fmt::join(TEST_KEY, ""), device.Body({{"socialType", 0}}, 1).Dump(), address, replyFile.string());
    // The status of a pipe is that of its last command, here the decryption; the login itself is
    // proved by the gold in the reply.
    ASSERT_EQ(std::system(script.c_str()), 0);

    std::string reply;
    std::getline(std::ifstream(replyFile), reply);
    EXPECT_EQ(Json::Parse(reply)["userGold"], Balance::STARTING_GOLD);
}

TEST_F(Sockets, TheProgramRefusesABadKeyAndATakenAddress)
{
    // Zero is not a signal, so the exit code 1 is the program's own.
    EXPECT_EQ(ServerProcess(address, folder.path, "").End(0), 1);
    EXPECT_EQ(ServerProcess(address, folder.path, "short").End(0), 1);
    // Has to stay alive until the program has tried to take its address.
    const EmbeddedServer other({.key = std::string(TEST_KEY)});
    EXPECT_EQ(ServerProcess(other.Address(), folder.path, TEST_KEY).End(0), 1);
}

TEST_F(Sockets, BodiesWithoutALimitAreTurnedAway)
{
    const EmbeddedServer embedded({.key = std::string(TEST_KEY)});
    httplib::Client client(embedded.Address(), Packet::SERVER_STATUS.port);
    // One byte over the limit, the smallest body that must be refused.
    EXPECT_EQ(client.Post("/1000", std::string(GameServer::MAX_BODY_BYTES + 1, 'A'), "application/json")->status,
              HttpStatus::TOO_LARGE);
    // 411 is HTTP's "Length Required": the length of a compressed body does not tell how large it
    // becomes when unpacked.
    EXPECT_EQ(client.Post("/1000", {{"Content-Encoding", "gzip"}}, "", "application/json")->status, 411);
    EXPECT_EQ(client.Get("/../server.db")->status, HttpStatus::NOT_FOUND);
}

TEST_F(Sockets, TheEmbeddedServerKeepsItsAddressWhileItIsFreeAndOnLoopback)
{
    const GameServer::Options options{.dataDir = folder.path, .key = std::string(TEST_KEY)};
    // This server ends with the statement, which frees its address for the next one with the same
    // folder.
    address = EmbeddedServer(options).Address();
    {
        const EmbeddedServer again(options);
        EXPECT_EQ(Send(Packet::SERVER_STATUS)["serverip"], address);
        // While `again` holds the address, a further server has to settle on another.
        EXPECT_NE(EmbeddedServer(options).Address(), address);
    }
    // Replaces the remembered address with one outside loopback, which must not be adopted.
    std::ofstream(folder.path / "address") << "0.0.0.0";
    EXPECT_THAT(EmbeddedServer(options).Address(), testing::StartsWith("127."));
}

/// The owner of an account, on `device`, and others who know what the owner's game shows or sends, on one server.
struct Strangers : Sockets {
    // Members are complete before the constructor's body runs, so `server` already has its address
    // here.
    Strangers() { address = server.Address(); }

    static Json Google(std::string_view id, std::string_view token)
    {
        return {{"socialType", 2}, {"socialID", id}, {"socialIDX", "auth"}, {"socialToken", token}};
    }

    const EmbeddedServer server{{.key = std::string(TEST_KEY)}};
};

TEST_F(Strangers, AProvidersIdNeitherFindsNorOpensTheAccountLinkedToIt)
{
    LogIn();
    ASSERT_EQ(Send(Packet::LINK_ACCOUNT, Google("anna", "the-token-of-annas-sign-in"))["ret"], Ret::SUCCESS);

    Device stranger{"stranger"};
    LogIn(stranger);
    // A missing token and a wrong one must both keep the owner's user id out of the reply.
    for (const std::string_view token : {"", "the-strangers-own-token"}) {
        const Json found = Send(stranger, Packet::LINK_CHECK, Google("anna", token));
        EXPECT_FALSE(found.Has("userID")) << found.Dump();
    }
    // Knowing the user id as well must not help the stranger.
    stranger.userID = device.userID;
    for (const std::string_view token : {"", "the-strangers-own-token"})
        EXPECT_EQ(Send(stranger, Packet::GAME_LOGIN, Google("anna", token))["ret"], 3) << token;
    EXPECT_EQ(Send(Packet::QUEST_SYNC)["ret"], Ret::SUCCESS);
}

TEST_F(Strangers, AUserIdAndTheDeviceIdOpenNoGuestsAccountWithoutItsKey)
{
    LogIn();
    Device wrongKey = device;
    wrongKey.key = "guessed";
    // An account without a link answers a login that lacks its key with 2, the same as an unknown
    // user id; requests other than a login get OTHER_DEVICE.
    const struct {
        const char* who;
        Device from;
        Endpoint endpoint;
        int code;
    } cases[]{
        {"another device", {"stranger", device.userID}, Packet::GAME_LOGIN, 2},
        {"the same device id", {device.id, device.userID}, Packet::GAME_LOGIN, 2},
        {"the same device id", {device.id, device.userID}, Packet::QUEST_SYNC, Ret::OTHER_DEVICE},
        {"a wrong key", wrongKey, Packet::GAME_LOGIN, 2},
        {"a wrong key", wrongKey, Packet::QUEST_SYNC, Ret::OTHER_DEVICE},
    };
    for (const auto& test : cases)
        EXPECT_EQ(Send(test.from, test.endpoint, {{"socialType", 0}})["ret"], test.code)
            << test.who << ' ' << test.endpoint.packet;
    EXPECT_EQ(Send(Packet::QUEST_SYNC)["ret"], Ret::SUCCESS);

    // The key itself moves the account, as when the player carries the game's folder to another machine.
    Device moved{"new-machine", device.userID, device.key};
    EXPECT_EQ(LogIn(moved)["ret"], Ret::SUCCESS);
    EXPECT_EQ(Send(Packet::QUEST_SYNC)["ret"], Ret::OTHER_DEVICE);
}

TEST_F(Strangers, ADisplacedDeviceHearsNothingMoreThroughResends)
{
    LogIn();
    ASSERT_EQ(Send(Packet::LINK_ACCOUNT, Google("anna", "the-token-of-annas-sign-in"))["ret"], Ret::SUCCESS);
    // Built once and kept, so that the posts after the tablet's login repeat these byte for byte.
    // They succeed while the device still owns the account, and afterwards must not bring back the
    // replies they got then.
    const std::pair<Endpoint, Json> sent[]{
        {Packet::GAME_LOGIN, device.Body({{"socialType", 0}}, ++time)},
        {Packet::SET_PROFILE, device.Body({{"profileType", 0}, {"pictureID", 5}}, ++time)},
    };
    for (const auto& [endpoint, body] : sent) ASSERT_EQ(Post(endpoint, body)["ret"], Ret::SUCCESS);

    Device tablet{"tablet", device.userID};
    ASSERT_EQ(LogIn(tablet, Google("anna", "the-token-of-annas-sign-in"))["ret"], Ret::SUCCESS);
    EXPECT_EQ(Post(Packet::GAME_LOGIN, sent[0].second)["ret"], 3);
    EXPECT_EQ(Post(Packet::SET_PROFILE, sent[1].second)["ret"], Ret::OTHER_DEVICE);
    EXPECT_EQ(Send(tablet, Packet::QUEST_SYNC)["ret"], Ret::SUCCESS);
}

} // namespace

} // namespace tw::server
