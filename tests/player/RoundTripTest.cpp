/*
 * Plays the device's singletons against a GameServer that runs in the same process, so the
 * expectations compare what the device computed with what the server stored. The fixture signs in
 * on construction, and requests travel through Forward, which swaps the cipher on the way in and
 * out. Both sides read one time, the member now, which Advance moves together with the device
 * clock. Changes made on the server's side by Give reach the models at the next sign-in, so tests
 * call Restart before they look at them.
 */
#include "core/tables/TableSource.h"
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "player/PlayerTest.h"
#include "player/contest/Contest.h"
#include "player/event/GameEventManager.h"
#include "player/fishery/Aquarium.h"
#include "player/fishery/FisheryStar.h"
#include "player/inventory/Inventory.h"
#include "player/pass/SeasonPass.h"
#include "player/quest/Quest.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"
#include "server/GameServer.h"
#include "server/account/Grants.h"
#include "server/account/Wallet.h"

namespace tw {
namespace {

using namespace testing;

/// The models against the real server: what a fresh sign-in reads back is what the device believed.
class RoundTrip : public PlayerTest {
protected:
    RoundTrip() { SignIn(); }

    // Only the device starts over: gameServer, now, userID and deviceKey are members of the
    // fixture, so SignIn comes back to the same account at a later time.
    void Restart()
    {
        Relaunch();
        SignIn();
    }

    // Writes straight into the server's world, and the device hears nothing of it. The account is
    // looked up by userID, and value() throws if there is none, so a sign-in must have come first.
    void Give(SortID kind, uint16_t itemId, int32_t amount)
    {
        gameServer.Transact([&](server::World& world) {
            server::Account account(world, server::Account::Find(world, userID).value());
            server::Grant(account, {kind, itemId, amount});
            account.Save();
        });
    }

    void ReachLevel(int level)
    {
        // MaxXp belongs to the level the device knows, so each round needs the restart to learn
        // the new level and its new threshold before it grants again.
        while (User().Level() < level) {
            Give(SortID::XP, 0, static_cast<int32_t>(User().MaxXp()));
            Restart();
        }
    }

    /// Sends the request, waits for it, and expects its success.
    void Succeed(const std::function<void(ReplyHandler)>& send)
    {
        // NoteCode supplies a handler that notes the reply's code in codes. The exchange below
        // empties that list, so a later call sees just its own code, and a request answered twice
        // or not at all fails.
        send(NoteCode());
        Settle();
        EXPECT_THAT(std::exchange(codes, {}), ElementsAre(Ret::SUCCESS));
        Advance(1);
    }

    // Sets both clocks in one step. Moving Clock().now alone would leave the server behind,
    // because its clock lambda returns the member now.
    void Advance(int64_t millis) { now = Clock().now += millis; }

    static UserData& User() { return UserData::Instance(); }
    static Inventory& Held() { return Inventory::Instance(); }

private:
    void SignIn()
    {
        // The member holds the time across a relaunch, and the increment makes every sign-in later
        // than whatever happened before it.
        Clock().now = ++now;
        host->userID = userID;
        host->deviceKey = deviceKey;
        // Answers within the call: the request is forwarded and completed with the server's reply
        // before the handler returns.
        Http().handler = [this](const HttpRequest& request, const HttpClient::Completion& complete) {
            complete(Forward(request));
        };
        GameManager::SetServerGD(LoadGameData());
        Network().SendWithDictionary(Packet::GAME_LOGIN, {{"socialType", 0}}, [this](auto& reply) { OnLogin(reply); });
        // The login must be answered before the next request goes out, because OnLogin puts the
        // userID and the device key on the host.
        Settle();
        Network().SendOnlyHeader(Packet::GAME_BASE_INFO, GameManager::OnGameBaseInfoSync);
        Held().SyncCardpack();
        Held().EquipAllOnFishery({});
        SyncLobby();
        // A failure that the models report to the player in a box would otherwise pass unnoticed
        // here.
        EXPECT_THAT(host->boxes, IsEmpty());
    }

    // Stands in for the network. The device encrypts with the fixture's cipher and the server with
    // its own random key, so the body is decrypted and encrypted anew, and the reply takes the
    // same way back.
    HttpResponse Forward(const HttpRequest& request)
    {
        const std::string_view url = request.url;
        // The endpoint is two numbers at the end of the URL. std::stoi stops at the first
        // character that is no digit, so a tail of ":7000/12" gives 7000 and 12.
        const Endpoint endpoint{std::stoi(std::string(url.substr(url.rfind(':') + 1))),
                                std::stoi(std::string(url.substr(url.rfind('/') + 1)))};
        const Cipher serverCipher(key);
        const auto response =
            gameServer.Post(endpoint, serverCipher.AESEncrypt256(cipher.Decrypt256(*request.body).value()));
        // Throwing with the URL and the server's text names the request that failed, instead of
        // leaving a model without its answer.
        if (response.status != server::HttpStatus::OK) throw std::runtime_error(request.url + ": " + response.body);
        return Sealed(serverCipher.Decrypt256(response.body).value());
    }

    // Keeps the identity in the fixture as well as on the host, so that the next SignIn can hand
    // it back. A reply without a device key leaves the earlier one in place.
    void OnLogin(const Reply& reply)
    {
        ASSERT_TRUE(reply.Ok());
        host->userID = userID = reply.json.Get<std::string>("userID");
        if (reply.json.Has("deviceKey")) host->deviceKey = deviceKey = reply.json.Get<std::string>("deviceKey");
        GameManager::SetDayInitTime(reply.json.Get<int64_t>("dayInitTime"));
        User().LoadMyExpItem();
        User().SetGameInfo(reply.json.As<UserData::GameInfo>(), UserData::GameInfoID::ALL);
    }

    // Asks for what the lobby shows. Seven of the eight requests note their code; the fishery
    // reward is sent with an empty handler, hence SizeIs(7) and not 8.
    void SyncLobby()
    {
        Quest::Instance().SyncMyQuest(NoteCode());
        Aquarium::Instance().SyncAquariumInfo(NoteCode());
        Store::Instance().SyncProductList(NoteCode());
        Contest::Instance().SyncMyChampRanking(NoteCode());
        GameEventManager::Instance().SyncGameEvent(NoteCode());
        GameEventManager::Instance().SyncRecyclingGmae(NoteCode());
        SeasonPass::Instance().SyncPassInfo(NoteCode());
        FisheryStar::Instance().SyncFisheryReward({});
        Settle();
        EXPECT_THAT(std::exchange(codes, {}), AllOf(SizeIs(7), Each(Ret::SUCCESS)));
    }

    // Must stay declared above gameServer, as must key: members are initialised in this order, and
    // the server is built with the key and with a clock that reads now.
    int64_t now = Clock().now;
    const std::string key = Cipher::RandomKey();
    // The fixed seed makes the server's random draws repeat from run to run.
    server::GameServer gameServer{
        {.key = key, .clock = [this] { return now; }, .seed = 1, .settings = {.tutorial = false}}};
    std::string userID{NO_USER_ID};
    std::string deviceKey;
};

TEST_F(RoundTrip, ANewGuestIsReadyToFish)
{
    EXPECT_EQ(User().Level(), 1);
    EXPECT_GT(User().Gold(), 0);
    EXPECT_TRUE(User().Energy() > 0 && User().IsFullEnergy());
    EXPECT_GT(Held().GearDamage(FishSortType::COMMON, 0), 0);
    EXPECT_TRUE(Held().EquippedBait());
    EXPECT_EQ(Quest::Instance().CurrentMainQuestState(), QuestState::ING);
    EXPECT_GT(Aquarium::Instance().GetAquarium(100)->NowSize(), 0);
    EXPECT_GT(SeasonPass::Instance().EndTime(), Clock().now);
    EXPECT_THAT(SeasonPass::Instance().MyPassQuestDaily(), Not(IsEmpty()));
    EXPECT_THAT(Store::Instance().MainStoreList(), Not(IsEmpty()));
}

TEST_F(RoundTrip, EnergyFallsAndRegeneratesAlikeOnBothSides)
{
    // Casts until three points are missing, so that the two points which return below still leave
    // the energy short of its cap and the clock running.
    while (User().ChargeEnergyMax() - User().Energy() < 3) {
        const int32_t before = User().Energy();
        User().SyncUsingExpItem();
        Settle();
        ASSERT_EQ(User().Energy(), before - StageManager::Instance().CastingEnergy());
        Advance(1);
    }
    const int32_t spent = User().Energy();
    // 2500 ms for each second of the charge time is two and a half periods: two points fall due
    // and the third is half a period away.
    Advance(GameManager::Constants().EnergyChargeSec * 2500);
    // Read before Energy, since it is the reading of the clock that grants the points due.
    const int64_t due = User().EnergyTime();
    EXPECT_EQ(User().Energy(), spent + 2);

    Restart();
    // The server has worked out the same due time and the same points from its own record of the
    // casts.
    EXPECT_EQ(User().EnergyTime(), due);
    EXPECT_EQ(User().Energy(), spent + 2);
}

TEST_F(RoundTrip, EachFisheryKeepsItsEquipment)
{
    ReachLevel(GameManager::ServerGD().GetFisheryOpenLevel(200));
    Succeed([](ReplyHandler done) {
        Network().SendWithDictionary(Packet::LEVEL_UP_REWARD, {{"userLv", User().Level()}}, done);
    });
    Give(SortID::ROD, 102, 1);
    Restart();
    // 102 is the kind of rod, while equipping goes by the IDX of the one held, which is known
    // after the restart has read it back.
    const uint64_t won = FindFirst(Held().MyRods(), [](const auto& rod) { return rod.ID() == 102; })->IDX();
    Succeed([&](ReplyHandler done) { Held().SendEquipGear(SortID::ROD, won, done); });

    StageManager::Instance().SetCurrentFisheryID(200);
    Restart();
    // At fishery 200 a rod of that fishery is in hand, while the record of fishery 100 still names
    // the rod won there.
    EXPECT_EQ(Held().EquippedRod()->FisheryID(), 200);
    EXPECT_EQ(Held().GetEquippedInfo(100)->rodIDX, won);
}

TEST_F(RoundTrip, QuestCountsSurviveARestartAndDailyOnesEndWithTheDay)
{
    // A lambda rather than a value, because each restart loads the quests anew and the front one
    // must be looked up again.
    const auto dailyCount = [] { return Quest::Instance().MyQuestDaily().front()->Count(); };
    const auto passCounts = [](const SharedList<EncPassQuest>& quests) {
        std::vector<int32_t> counts;
        for (const auto& quest : quests) counts.push_back(quest->Count());
        return counts;
    };
    Quest::Instance().UpdateQuestMain(Quest::Instance().CurrentMainQuestID(), 1);
    Quest::Instance().UpdateQuestDaily(Quest::Instance().MyQuestDaily().front()->GameData().questType());
    SeasonPass::Instance().CheckQuestUpdate(CaughtFish{SeasonPass::Instance().FisheryID(), 1, {}, 400, 1, 1, 2});
    Settle();
    const auto daily = passCounts(SeasonPass::Instance().MyPassQuestDaily());
    const auto season = passCounts(SeasonPass::Instance().MyPassQuestSeason());
    // Without at least one count of 1, the comparison after the restart could pass on zeros alone.
    EXPECT_THAT(daily, Contains(1));

    Restart();
    EXPECT_EQ(dailyCount(), 1);
    EXPECT_EQ(passCounts(SeasonPass::Instance().MyPassQuestDaily()), daily);

    // Goes exactly to the start of the next day; the sign-in that follows adds one more
    // millisecond.
    Advance(GameManager::DayInitTime() - Clock().now);
    Restart();
    EXPECT_EQ(Quest::Instance().CurrentMainQuestState(), QuestState::DONE);
    EXPECT_EQ(dailyCount(), 0);
    EXPECT_THAT(passCounts(SeasonPass::Instance().MyPassQuestDaily()), Each(0));
    EXPECT_EQ(passCounts(SeasonPass::Instance().MyPassQuestSeason()), season);
}

TEST_F(RoundTrip, AttendanceIsClaimedOnceADay)
{
    const auto waits = [] { return GameEventManager::Instance().CheckAttendanceEventShow(); };
    EXPECT_FALSE(waits());
    // Below level 3 the attendance does not show, which is why the first expectation is false
    // though nothing has been claimed.
    ReachLevel(3);
    EXPECT_TRUE(waits());
    Succeed(
        [](ReplyHandler done) { GameEventManager::Instance().SendMyEventReward(GameEventID::ATTENDANCE, 1, done); });
    EXPECT_FALSE(waits());
    Restart();
    // The claim is known to the server too, so a fresh sign-in does not offer the same day again.
    EXPECT_FALSE(waits());

    Advance(GameManager::DayInitTime() - Clock().now);
    Restart();
    EXPECT_TRUE(waits());
}

TEST_F(RoundTrip, APackWaitsUntilTheServerHasOpenedIt)
{
    Give(SortID::PACK_BAIT_NORMAL, 100, 1);
    Restart();
    // Opening on the device hands out the pack without telling the server, which still lists it.
    // The sync below must therefore not offer it a second time in this session.
    const uint64_t pack = Held().OpenCardpack().value().cardpackIDX;
    Succeed([](ReplyHandler done) { Held().SyncCardpack(done); });
    EXPECT_FALSE(Held().CheckCardpack());

    Restart();
    // The device's note of opened packs ends with the session, so the pack comes back with the
    // same IDX until CARDPACK_OPEN has reached the server.
    EXPECT_EQ(Held().OpenCardpack().value().cardpackIDX, pack);
    Succeed(
        [&](ReplyHandler done) { Network().SendWithDictionary(Packet::CARDPACK_OPEN, {{"cardpackIDX", pack}}, done); });
    Restart();
    EXPECT_FALSE(Held().CheckCardpack());
}

} // namespace
} // namespace tw
