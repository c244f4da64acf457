/*
 * Drives the server through its packets and checks what a client would see: resends, account
 * moves, malformed input, failed writes, upgrades of old saves and edits of the settings. A
 * typical test builds a body for a device, posts it and compares the return code, the reply or the
 * gold with what they should be. Time is the variable now, moved by hand, so cooldowns and outages
 * pass without waiting. Tests that look inside the save call UseDataFolder first and then open
 * server.db with a Database of their own.
 */
#include "server/ServerTest.h"
#include "server/requests/Routes.h"
#include "server/storage/Database.h"

#include <fstream>
#include <sstream>

namespace tw::server {

namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Server = ServerTest;

// One accepted claim pays 60 gold, so the balances of + 60 and + 120 below stand for one and two
// payments.
const Json MINI_GAME{{"getIDX", 1}, {"getGold", 60}};

TEST_F(Server, AResendGetsTheSameReplyAndPaysNothingEvenAfterARestart)
{
    UseDataFolder();
    // The body is kept, not rebuilt, because a resend must repeat the first request exactly, its
    // time included.
    const Json body = me.Body(MINI_GAME, ++now);
    const Json reply = Post(Packet::MINIGAME_REWARD, body);
    Restart();
    // With the cooldown over, a new claim would be payable. Gold that stays at one payment
    // therefore shows that the resend was recognised, not merely refused for coming too early.
    now += Balance::MINIGAME_COOLDOWN_MS;
    EXPECT_EQ(Post(Packet::MINIGAME_REWARD, body), reply);
    EXPECT_EQ(Gold(), Balance::STARTING_GOLD + 60);

    EXPECT_TRUE(Post(Packet::QUEST_SYNC, body).Has("questMain")) << "another packet with the same body is no resend";
    // A new request with the same keys does pay: 60 + 60 = 120. What is remembered is the single
    // request, not its content.
    Ask(Packet::MINIGAME_REWARD, MINI_GAME);
    EXPECT_EQ(Gold(), Balance::STARTING_GOLD + 120);
    // The first reply was made at + 60 and the player now has + 120, so replaying it word for word
    // would show the client an outdated total.
    EXPECT_EQ(Post(Packet::MINIGAME_REWARD, body)["userGold"], Gold()) << "a late resend must not turn the totals back";
}

TEST_F(Server, OfTwoOverlappingEquipsTheOneAnsweredLastHolds)
{
    const auto equip = [&](uint64_t rod) {
        return me.Body({{"sortID", SortID::ROD}, {"invenIDX", rod}, {"areaIDX", 100}}, ++now);
    };
    const uint64_t resentRod = Arrange().Give(SortID::ROD, 1, 102);
    // Built before the second rod's request, so the resend carries the older time and must still
    // win.
    const Json resent = equip(resentRod);
    // The order is first rod, second rod, first rod again. Answering the last from memory alone
    // would report success while the second rod stayed on, so the resend has to take effect once
    // more.
    for (const Json& body : {resent, equip(Arrange().Give(SortID::ROD, 1, 103)), resent})
        EXPECT_EQ(Post(Packet::EQUIP_GEAR, body)["ret"], Ret::SUCCESS);
    EXPECT_EQ(Ask(Packet::INVENTORY_SYNC)["areaEquipInfo"].Items()[0]["onRodIDX"], resentRod);
}

TEST_F(Server, AResentFirstLoginMakesOneAccountAndTellsTheNewTime)
{
    // The device has no user ID to send, so a resend that went unrecognised would look like
    // another first start and make a second account.
    const Json body = Device{"new"}.Body({{"socialType", 0}}, now);
    const Json first = Post(Packet::GAME_LOGIN, body);
    now += MINUTE_MS;
    const Json second = Post(Packet::GAME_LOGIN, body);
    EXPECT_EQ(second["userID"], first["userID"]);
    EXPECT_EQ(second["serverTime"], now);
}

TEST_F(Server, EveryResendOfALoginWhoseRepliesWereLostFindsTheSameAccountWithAKeyThatHolds)
{
    UseDataFolder();
    // The server is closed before its table is edited and started again afterwards, so it reads
    // the edited rows afresh.
    server.reset();
    Database(folder.path / "server.db").RunScript("UPDATE accounts SET device_key = ''");
    Restart();

    // An account from before keys on its own device, and a first start.
    for (const Device& device : {Device{me.id, me.userID}, Device{"new"}}) {
        // One body serves all four posts of a device. It never picks up the key from a reply, just
        // like a client whose replies were lost.
        const Json body = device.Body({{"socialType", 0}}, ++now);
        const Json first = Post(Packet::GAME_LOGIN, body);
        Json last = first;
        for (int resend = 1; resend <= 3; ++resend) {
            last = Post(Packet::GAME_LOGIN, body);
            ASSERT_EQ(last["ret"], Ret::SUCCESS) << device.id << ", resend " << resend;
            EXPECT_EQ(last["userID"], first["userID"]) << device.id << ", resend " << resend;
        }
        // Only the last reply counts as received. Its key must be the one the server now holds, or
        // the sync that follows would be turned away.
        const Device holder{device.id, last.Get<std::string>("userID"), last.Get<std::string>("deviceKey")};
        EXPECT_EQ(Send(holder, Packet::QUEST_SYNC)["ret"], Ret::SUCCESS) << device.id;
    }
    // Eight logins, four from each device, may leave only the fixture's account and the one made
    // for the new device.
    EXPECT_EQ(Database(folder.path / "server.db").FindInteger("SELECT count(*) FROM accounts", {}), 2);
}

TEST_F(Server, OnlyRecentRepliesAreKept)
{
    UseDataFolder();
    // 300 requests against a limit of 200 rows: the test fails if old replies are never removed,
    // yet does not pin down how many are kept.
    for (int i = 0; i < 300; ++i) Ask(Packet::SET_PROFILE, {{"profileType", 0}, {"pictureID", i % 2}});
    EXPECT_LT(Database(folder.path / "server.db").FindInteger("SELECT count(*) FROM replies", {}).value(), 200);
}

TEST_F(Server, ALoginWithTheKeyTakesTheAccountOverFromTheOtherDevice)
{
    // The tablet has the right user ID and key but another device ID. That is not enough for
    // ordinary packets: it must log in first, and that login shuts the former device out.
    Device tablet{"tablet", me.userID, me.key};
    EXPECT_EQ(Send(tablet, Packet::QUEST_SYNC)["ret"], Ret::OTHER_DEVICE);
    LogIn(tablet);
    Ask(tablet, Packet::QUEST_SYNC);
    EXPECT_EQ(Code(Packet::MINIGAME_REWARD, MINI_GAME), Ret::OTHER_DEVICE);
    EXPECT_EQ(Gold(), Balance::STARTING_GOLD);
    Ask(Packet::SERVER_STATUS);
    // A user ID that no account has is refused with a code of its own, so a client can tell it
    // from an account that has moved.
    EXPECT_EQ(Send({"stranger", "nobody"}, Packet::QUEST_SYNC)["ret"], REFUSED);
}

TEST_F(Server, MalformedRequestsGetAnHttpErrorAndChangeNothing)
{
    const auto sealed = [&](const Json& json) { return cipher.AESEncrypt256(json.Dump()); };
    // Changes one key of an otherwise valid claim, so that each case can fail for just one reason.
    const auto with = [&](std::string_view key, Json value) {
        Json body = me.Body(MINI_GAME, ++now);
        body[key] = std::move(value);
        return sealed(body);
    };
    const std::string good = with("getGold", 60);
    // Status and endpoint have defaults, so a row names them only where they differ. The shortened
    // body is cut to a multiple of four characters, say 300 / 8 * 4 = 148, which keeps whole
    // Base64 groups and leaves the fault to the cipher text. The number beyond 32 bits would
    // become a valid 60 if it were silently narrowed.
    const struct {
        const char* what;
        std::string body;
        int status = HttpStatus::BAD_REQUEST;
        Endpoint endpoint = Packet::MINIGAME_REWARD;
    } cases[]{
        {"empty", ""},
        {"not Base64", "%%%"},
        {"not enciphered", me.Body(MINI_GAME, now).Dump()},
        {"cut short", good.substr(0, good.size() / 8 * 4)},
        {"another key", Cipher(Cipher::RandomKey()).AESEncrypt256(me.Body(MINI_GAME, now).Dump())},
        {"not JSON", cipher.AESEncrypt256("{\"getIDX\":")},
        {"not an object", sealed(Json::Array())},
        {"nested without end", cipher.AESEncrypt256(std::string(100'000, '['))},
        {"no header", sealed(MINI_GAME)},
        {"no device", with("idfa", "")},
        {"endless device", with("idfa", std::string(5000, 'x'))},
        {"user id as a number", with("userID", 1)},
        {"null key", with("getGold", nullptr)},
        {"text for a number", with("getGold", "60")},
        {"list for a number", with("getGold", Json::Array())},
        {"fraction", with("getGold", 60.5)},
        {"beyond 32 bits", with("getGold", (int64_t{1} << 32) + 60)},
        {"bad index list", with("fishList", "1,,x"), HttpStatus::BAD_REQUEST, Packet::AQUARIUM_SELL},
        {"bad record list", with("paletteInfo", std::vector{1}), HttpStatus::BAD_REQUEST, Packet::AQUARIUM_SYNC},
        {"oversized", with("padding", std::string(GameServer::MAX_BODY_BYTES, ' ')), HttpStatus::TOO_LARGE},
        {"unknown packet", good, HttpStatus::NOT_FOUND, {Port::ACCOUNT, 4242}},
        {"wrong port", good, HttpStatus::NOT_FOUND, {Port::STORE, Packet::MINIGAME_REWARD.packet}},
    };
    for (const auto& bad : cases) EXPECT_EQ(server->Post(bad.endpoint, bad.body).status, bad.status) << bad.what;
    EXPECT_EQ(Gold(), Balance::STARTING_GOLD);
    // The control: the unchanged body is accepted, so the rejections above came from the damage
    // alone, and none of them used up the claim.
    EXPECT_EQ(server->Post(Packet::MINIGAME_REWARD, good).status, HttpStatus::OK);
}

TEST_F(Server, NoMixOfValuesMakesAHandlerFail)
{
    constexpr std::string_view NUMBER_KEYS =
        "socialType profileType pictureID guideStep rewardIdx getIDX getGold energy weightItem ratioItem luckItem "
        "sonarItem battleResult fishType fishID fishWeight fishPrice fishStar fishPoint comboCnt fishCnt processType "
        "fisheryID FisheryID sortID invenIDX areaIDX baitLv levelMax fisheryLv starCnt userLv fishtankAreaID tankSize "
        "fishtankIDX mainQuestID dailyQuestID qCnt productID buyCnt cardpackIDX equipIDX setOpID setOpID2 setOpID3 "
        "eventID eventStep qType questID rType getLv rewardChampIndex type retry battleIDX tier";
    constexpr std::string_view TEXT_KEYS =
        "socialID languageCode userName combineIDX sellIDX fishList bUserID viewDayString";
    // Repeated entries are drawn more often: 1 fills three of the 18 places, a chance of one in
    // six, while 0 and 100 have one in nine.
    constexpr std::array NUMBERS{-1, 0, 0, 1, 1, 1, 2, 3, 11, 12, 13, 100, 100, 200, 255, 1001, 100'100, INT32_MAX};
    constexpr std::array TEXTS{"", "0", "1", "3,4", "rival-170"};
    // An open second fishery, a pack and some bait give the random requests something to hit, so
    // more of them get past the ownership checks.
    Arrange().OpenFishery(200);
    Arrange().Give(SortID::PACK_ROD_BIG);
    Arrange().Give(SortID::BAIT, 50, 100);

    // The fixed seed repeats the same requests in each run, so a failure can be reproduced.
    Random random{1};
    for (const Route& route : AllRoutes()) {
        for (int attempt = 0; attempt < 40; ++attempt) {
            Json keys{{"paletteInfo", Json::Array()}};
            // Each body carries all the keys, whatever the route reads, so requests are not turned
            // away just for a missing field. Refusals are fine here; only a server error fails the
            // test.
            for (const std::string_view key : Words(NUMBER_KEYS)) keys[key] = random.Pick(NUMBERS);
            for (const std::string_view key : Words(TEXT_KEYS)) keys[key] = random.Pick(TEXTS);
            now += static_cast<int64_t>(random.Below(2 * HOUR_MS));
            // Kept as plain text so that a failure can print the request that caused it.
            const std::string body = me.Body(keys, now).Dump();
            ASSERT_NE(server->Post(route.endpoint, cipher.AESEncrypt256(body)).status, HttpStatus::SERVER_ERROR)
                << route.endpoint.packet << ' ' << body;
        }
    }
}

TEST_F(Server, AFailedWriteIsAnErrorAndTheResendSucceedsOnce)
{
    UseDataFolder();
    Database save(folder.path / "server.db");
    // Makes storing the reply fail. FAIL stops the statement but does not roll back the
    // transaction, so undoing the reward is up to the server.
    save.RunScript("CREATE TRIGGER disk_full BEFORE INSERT ON replies BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    const Json body = me.Body(MINI_GAME, ++now);
    EXPECT_EQ(server->Post(Packet::MINIGAME_REWARD, cipher.AESEncrypt256(body.Dump())).status,
              HttpStatus::SERVER_ERROR);
    EXPECT_EQ(Gold(), Balance::STARTING_GOLD);

    save.RunScript("DROP TRIGGER disk_full");
    // The same body again: had the failed attempt been remembered as done, this would not pay.
    EXPECT_EQ(Post(Packet::MINIGAME_REWARD, body)["userGold"], Balance::STARTING_GOLD + 60);
}

TEST_F(Server, ADamagedOrNewerSaveIsLeftAlone)
{
    UseDataFolder();
    Database save(folder.path / "server.db");
    // Leaves JSON that breaks off in the middle. The login must throw and also leave the text as
    // it is, since writing a fresh wallet over it would destroy what could still be repaired.
    save.RunScript("UPDATE sections SET json = '{\"gold\":' WHERE name = 'wallet'");
    EXPECT_THROW(LogIn(), std::runtime_error);
    EXPECT_EQ(save.FindText("SELECT json FROM sections WHERE name = 'wallet'", {}), "{\"gold\":");

    // user_version is a number that SQLite keeps for the application; here it is the version of
    // the save's layout.
    save.RunScript("PRAGMA user_version = 1000");
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<StorageError>(HasSubstr("newer version")));
}

TEST_F(Server, ASaveFromBeforeDeviceKeysIsUpgradedAndItsPlayersKeepTheirAccounts)
{
    UseDataFolder();
    const Json google{{"socialType", SocialTypeID::GOOGLE}, {"socialID", "anna"}, {"socialToken", "annas-token"}};
    Device phone = Guest("phone");
    Ask(phone, Packet::LINK_ACCOUNT, google);
    server.reset();
    // Takes the layout back to version 1. The index goes first because SQLite will not drop a
    // column that an index uses, and the version number is what makes the restart upgrade the
    // save.
    Database(folder.path / "server.db")
        .RunScript("DROP INDEX accounts_by_token; ALTER TABLE accounts DROP COLUMN device_key; "
                   "ALTER TABLE accounts DROP COLUMN social_key; CREATE UNIQUE INDEX accounts_by_provider ON accounts "
                   "(social_type, social_id) WHERE social_type != 0; PRAGMA user_version = 1");
    Restart();
    me.key.clear();
    phone.key.clear();

    // Only the device that each account is on gets a key, and only once.
    EXPECT_EQ(Send({"stranger", me.userID}, Packet::GAME_LOGIN, {{"socialType", 0}})["ret"], 2);
    // The right sign-in does not help yet: until the phone has logged in, the old link is bound to
    // no token, so another device cannot claim it.
    EXPECT_EQ(Send({"tablet", phone.userID}, Packet::GAME_LOGIN, google)["ret"], 3);
    EXPECT_EQ(LogIn()["userGold"], Balance::STARTING_GOLD);
    EXPECT_FALSE(me.key.empty());
    // The same device and user ID succeeded a moment ago. Now that a key has been given out, they
    // are refused without it.
    EXPECT_EQ(Send({me.id, me.userID}, Packet::GAME_LOGIN, {{"socialType", 0}})["ret"], 2);
    phone.key = Ask(phone, Packet::GAME_LOGIN, google).Get<std::string>("deviceKey");

    // The link is bound to the token that its own device showed, and follows it to a new device.
    Device tablet = Guest("tablet");
    EXPECT_EQ(Send(tablet, Packet::LINK_CHECK, google)["userID"], phone.userID);
    // The link check only names the account. The tablet has to adopt that user ID and log in
    // before the account moves and the phone is shut out.
    tablet.userID = phone.userID;
    Ask(tablet, Packet::GAME_LOGIN, google);
    EXPECT_EQ(Send(phone, Packet::QUEST_SYNC)["ret"], Ret::OTHER_DEVICE);
}

TEST_F(Server, TheSaveAndItsCopyHoldNoDevicesKeyNorSignInTokenInTheClear)
{
    UseDataFolder();
    const std::string token = "the-token-of-annas-sign-in";
    const Json google{{"socialType", SocialTypeID::GOOGLE}, {"socialID", "anna"}, {"socialToken", token}};
    Ask(Packet::LINK_ACCOUNT, google);
    Device tablet{"tablet", me.userID};
    // Logging in with the sign-in instead of a key gives the tablet a key of its own, so two keys
    // and a token have passed through the server.
    tablet.key = Ask(tablet, Packet::GAME_LOGIN, google).Get<std::string>("deviceKey");
    Ask(tablet, Packet::SET_PROFILE, {{"profileType", 0}, {"pictureID", 3}});
    server.reset();

    for (const auto& file : std::filesystem::directory_iterator(folder.path)) {
        std::stringstream bytes;
        // Searches raw bytes rather than rows, so text left behind in freed pages of the database
        // would be found too.
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        for (const std::string& secret : {me.key, tablet.key, token})
            EXPECT_EQ(bytes.str().find(secret), std::string::npos) << file.path().filename() << " holds " << secret;
    }
}

TEST_F(Server, FollowsItsSettingsFileAndSurvivesABadEdit)
{
    UseDataFolder();
    const auto file = folder.path / "settings.json";
    int edits = 0;
    // Each edit is dated one second further ahead, so two quick writes never share a file time.
    // The stream is a temporary that closes at the end of its statement; closing it later could
    // overwrite the date.
    const auto write = [&](const std::string& text) {
        std::ofstream(file) << text;
        std::filesystem::last_write_time(file,
                                         std::filesystem::file_time_type::clock::now() + std::chrono::seconds(++edits));
    };

    // The outage runs from one to two hours from now. The second notice ends at this very moment,
    // so it must already be missing from the list.
    write(Json{{"status", 3},
               {"maintenance", Outage{now + HOUR_MS, now + 2 * HOUR_MS, "Dry dock"}},
               {"notices", std::vector<Notice>{{.nIndex = 1}, {.nIndex = 2, .endTime = now}}}}
              .Dump());
    EXPECT_EQ(Ask(Packet::SERVER_STATUS)["status"], 3);
    EXPECT_EQ(Ask(Packet::SERVER_NOTICES)["serverNoticeData"], std::vector<Notice>{{.nIndex = 1}});
    // Exactly the start of the outage, which already counts as maintenance.
    now += HOUR_MS;
    EXPECT_EQ(Code(Packet::MINIGAME_REWARD, MINI_GAME), Ret::MAINTENANCE);
    EXPECT_EQ(Send(Packet::SERVER_STATUS)["server_msg"], "Dry dock");
    now += HOUR_MS;

    // A misspelt key makes the whole edit invalid. A running server keeps its last good settings,
    // while a starting one has none to fall back on and must stop, naming the key.
    write(R"({"stauts": 1})");
    EXPECT_EQ(Ask(Packet::SERVER_STATUS)["status"], 3);
    EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("stauts")));
}

TEST_F(Server, VersionsAndTheTextsAddressChangeWithTheContentAlone)
{
    // Cuts the path out of the address: the last colon stands before the port, and the first slash
    // after it begins the path. Searching from the front would stop at the slashes of the scheme.
    const auto textsPath = [&] {
        const auto url = Ask(Packet::SERVER_STATUS).Get<std::string>("localeURL");
        EXPECT_THAT(url, StartsWith("http://127.0.0.1:11000/"));
        return url.substr(url.find('/', url.rfind(':')));
    };
    const Json versions = Ask(Packet::DATA_VERSION);
    const std::string path = textsPath();
    EXPECT_THAT(server->Get(Port::STATUS, path).body, HasSubstr("fishname1,"));

    options.texts = "KEY,EN\n";
    options.tables->FishTypePoint.Replace({{0, 7}});
    Restart();
    // New texts get a new path and the old one is gone, so a client cannot take a cached copy for
    // the current texts.
    EXPECT_EQ(server->Get(Port::STATUS, path).status, HttpStatus::NOT_FOUND);
    EXPECT_EQ(server->Get(Port::STATUS, textsPath()).body, "KEY,EN\n");
    const Json edited = Ask(Packet::DATA_VERSION);
    for (const std::string_view name : ServerGameData::TableNames()) {
        // Compares two truths: the version must differ for the edited table and must be equal for
        // each of the others.
        EXPECT_EQ(edited.At(name) != versions.At(name), name == "FishTypePoint") << name;
        EXPECT_EQ(Ask(Packet::DATA_TABLE, {{"type", name}})[name], options.tables->TableJson(name));
    }
    EXPECT_EQ(Code(Packet::DATA_TABLE, {{"type", "accounts"}}), REFUSED);
}

} // namespace

} // namespace tw::server
