/*
 * Runs a game server inside the test process and talks to it as the game would: a JSON body goes
 * in encrypted and the reply comes back decrypted. Send adds the device's header keys and a new
 * timestamp, Post does the exchange, and Ask also expects success. LogIn stores the user id and
 * key that the device's later requests carry. The server's clock reads the fixture's `now`, so a
 * test moves time by changing that member.
 */
#include "server/ServerTest.h"

#include "core/rules/CatchRules.h"
#include "core/tables/TableSource.h"

#include <cstdlib>

void tw::PrintTo(const Json& json, std::ostream* out)
{
    *out << json.Dump();
}

namespace tw::server {

const ServerGameData& Tables()
{
    static const ServerGameData tables = LoadGameData();
    return tables;
}

TempFolder::TempFolder()
{
    // mkdtemp writes the real name over the X's, so the pattern must be a writable string.
    std::string pattern = std::filesystem::temp_directory_path() / "tidewhirl-server-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder()
{
    std::filesystem::remove_all(path);
}

Json Device::Body(Json keys, int64_t time) const
{
    keys.Merge({{"comm", "AOS"},
                {"userID", userID},
                {"gameVer", 10009},
                {"gameID", 1},
                {"time", time},
                {"idfa", id},
                {"deviceID", "test"},
                {"countryCode", "NOR"},
                {"langCode", "EN"}});
    if (!key.empty()) keys["deviceKey"] = key;
    return keys;
}

Json LandedFish(uint16_t fishID, float ratio)
{
    const ServerFishData& fish = *Tables().GetFishDataByID(fishID);
    // FishStars takes a percentage, so a ratio of 1 goes in as 100.
    const uint8_t stars = Rules::FishStars(ratio * 100);
    return {{"battleResult", 1},
            {"fishType", fish.FishType},
            {"fishID", fishID},
            {"fishWeight", Rules::FishWeight(fish.FishBaseWgt, ratio)},
            {"fishPrice", Rules::FishPrice(fish.FishBasePrice, stars, 0)},
            {"fishStar", stars},
            {"fishPoint", Rules::FishPoints(Tables().GetFishTypePoint(fish.FishType), fish.FishBasePoint, ratio, 0)},
            {"comboCnt", 0}};
}

const Json& EntryWith(const Json& list, std::string_view key, const Json& value)
{
    // A miss must return a reference too, so it gets a null value that outlives the call.
    static const Json none;
    const auto items = list.Items();
    const auto found = std::ranges::find_if(items, [&](const Json& entry) { return entry[key] == value; });
    return found == items.end() ? none : *found;
}

ServerTest::ServerTest()
    : options{.key = std::string(TEST_KEY),
              .clock = [this] { return now; },
              .seed = 1,
              .settings = {.tutorial = false},
              .tables = Tables()}
{
    Restart();
    LogIn();
}

void ServerTest::Restart()
{
    // emplace destroys the running server before it builds the next, so two never hold the same
    // data folder.
    server.emplace(options);
}

void ServerTest::UseDataFolder()
{
    options.dataDir = folder.path;
    Restart();
    // The earlier account went with the old server, so the same device id starts again without a
    // user id or key.
    me = Guest(me.id);
}

Json ServerTest::Send(const Device& device, Endpoint endpoint, Json keys)
{
    // Equal keys sent twice are two requests, as their times differ; a resend is made by giving
    // Post the same body twice.
    return Post(endpoint, device.Body(std::move(keys), ++now));
}

Json ServerTest::Post(Endpoint endpoint, const Json& body)
{
    const HttpResponse response = server->Post(endpoint, cipher.AESEncrypt256(body.Dump()));
    if (response.status != HttpStatus::OK)
        throw std::runtime_error(std::to_string(endpoint.packet) + ": " + response.body);
    return Json::Parse(cipher.Decrypt256(response.body).value());
}

Json ServerTest::Ask(const Device& device, Endpoint endpoint, Json keys)
{
    // Copied, because the failure message still prints the keys.
    Json reply = Send(device, endpoint, keys);
    EXPECT_EQ(reply.At("ret"), Ret::SUCCESS) << "request " << endpoint.packet << ' ' << keys.Dump();
    return reply;
}

void ServerTest::EquipBaitOf(uint16_t fishID, const Device& device)
{
    const ServerBaitData& bait = *Tables().BaitData.Find([&](const auto& row) { return row.FishID == fishID; });
    Arranger(*server, device.userID).EquipBait(bait.BaitID, Tables().GetBaitMaxLevel(fishID));
}

Json ServerTest::Fight(const Device& device, Json report, Endpoint endpoint)
{
    // A report without a paid cast would be refused.
    Arranger(*server, device.userID).PayForCast();
    return Ask(device, endpoint, std::move(report));
}

Json ServerTest::LogIn(Device& device)
{
    Json reply = Ask(device, Packet::GAME_LOGIN, {{"socialType", 0}, {"socialID", "-1"}, {"socialIDX", "-1"}});
    device.userID = reply.Get<std::string>("userID");
    // A reply without a key leaves the stored one in use.
    if (reply.Has("deviceKey")) device.key = reply.Get<std::string>("deviceKey");
    return reply;
}

Device ServerTest::Guest(std::string deviceID)
{
    Device device{std::move(deviceID)};
    LogIn(device);
    return device;
}

Json ServerTest::BaitRecord(uint16_t baitID)
{
    return EntryWith(Ask(Packet::INVENTORY_SYNC)["baitData"], "BaitID", baitID);
}

} // namespace tw::server
