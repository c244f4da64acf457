#pragma once

#include "core/Cipher.h"
#include "server/Arranger.h"
#include "server/Balance.h"
#include "server/GameServer.h"
#include "server/Request.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tw {

void PrintTo(const Json& json, std::ostream* out);

} // namespace tw

namespace tw::server {

inline constexpr std::string_view TEST_KEY = "a-key-that-only-the-tests-do-use";

/// The tables that the game is packaged with.
const ServerGameData& Tables();

/// An empty folder that is removed with this object.
struct TempFolder {
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    std::filesystem::path path;
};

/// One installation of the game, as the server sees it.
struct Device {
    std::string id;
    std::string userID{NO_USER_ID};
    /// The key that the server gave at a login; sent when there is one.
    std::string key;

    /// The keys followed by the header's.
    Json Body(Json keys, int64_t time) const;
};

/// The keys of an end-of-fight report for a fish of `ratio` times its base weight, landed with starter gear.
Json LandedFish(uint16_t fishID, float ratio = 1);

/// The entry of a list that has the value under the key; a null value when there is none.
const Json& EntryWith(const Json& list, std::string_view key, const Json& value);

/// A server on a clock that the test moves, with a new guest logged in on the device `me`.
class ServerTest : public testing::Test {
protected:
    /// Ten in the morning of a Monday on which a season begins.
    static constexpr int64_t START = SEASONS.Start(740) + 10 * HOUR_MS;

    ServerTest();

    /// Ends the server and starts it with `options`. The accounts survive once `options.dataDir` is set.
    void Restart();
    /// Starts afresh, with a save in `folder`.
    void UseDataFolder();

    /// The reply, whatever its code. Every request takes a millisecond.
    Json Send(const Device& device, Endpoint endpoint, Json keys = {});
    Json Send(Endpoint endpoint, Json keys = {}) { return Send(me, endpoint, std::move(keys)); }
    Json Post(Endpoint endpoint, const Json& body);

    /// The reply's code.
    int Code(Endpoint endpoint, Json keys = {}) { return Send(endpoint, std::move(keys)).Get<int>("ret"); }

    /// The reply of a request that must succeed.
    Json Ask(const Device& device, Endpoint endpoint, Json keys = {});
    Json Ask(Endpoint endpoint, Json keys = {}) { return Ask(me, endpoint, std::move(keys)); }

    /// Equips the species' own bait at its top level, with which it may weigh up to 2.7 times its base weight.
    void EquipBaitOf(uint16_t fishID, const Device& device);
    void EquipBaitOf(uint16_t fishID) { EquipBaitOf(fishID, me); }

    /// The end of a fight that must succeed, after a cast that has been paid for.
    Json Fight(const Device& device, Json report, Endpoint endpoint = Packet::FISHING_RESULT);
    Json Fight(Json report) { return Fight(me, std::move(report)); }

    /// As a guest; the device keeps the user id, and the key when it gets one.
    Json LogIn(Device& device);
    Json LogIn() { return LogIn(me); }

    /// A second player.
    Device Guest(std::string deviceID);

    Arranger Arrange() { return Arranger(*server, me.userID); }
    int64_t Holding(SortID kind) { return Arrange().Holding(kind); }
    int64_t Gold() { return Holding(SortID::GOLD); }
    int64_t Jewels() { return Holding(SortID::JEWEL); }

    /// The bait's record in a fresh inventory.
    Json BaitRecord(uint16_t baitID);

    int64_t now = START;
    const Cipher cipher{TEST_KEY};
    TempFolder folder;
    GameServer::Options options;
    std::optional<GameServer> server;
    Device me{"my-device"};
};

} // namespace tw::server
