/*
 * Restarts the game against a scripted server and checks which tables the sync asks for, what it
 * stores and what it refuses. The fixture answers from its own tables and version numbers, which a
 * test changes between starts, or from a reply that overrides them. Stored preferences outlast a
 * restart, so each start builds on the ones before it in the same test.
 */
#include "core/tables/ServerDataVersion.h"
#include "core/tables/TableSource.h"
#include "data/GameManager.h"
#include "foundation/Localization.h"
#include "foundation/PrefKey.h"
#include "support/ScriptedServerTest.h"

namespace tw {
namespace {

using namespace testing;

class Sync : public ScriptedServerTest {
protected:
    Sync()
    {
        answer = [this](const Request& request) { return Sealed(Answer(request).Dump()); };
    }

    /// Starts the game and lets the sync run; gives the tables that it asked for.
    std::vector<std::string> Boot()
    {
        Relaunch();
        // The status reply carries the address of the text table, so it is requested and given a
        // step to arrive before the sync starts.
        Network().InitServerStatus();
        Step();
        GameManager::CheckLocalize();
        RunFor(1);
        std::vector<std::string> fetched;
        for (const Request& request : received)
            if (request.packet == Packet::DATA_TABLE.packet) fetched.push_back(request.body.Get<std::string>("type"));
        return fetched;
    }

    bool HasServersTables() const { return GameManager::ServerCheckDone() && Json(GameManager::ServerGD()) == tables; }

    static auto Downloads()
    {
        // A request without a body counts as a text download, since the packets carry one.
        return std::ranges::count_if(Http().requests, [](const HttpRequest& sent) { return !sent.body; });
    }

    const Json tables = LoadGameData();
    ServerDataVersion versions = ServerDataVersion::Of(LoadGameData());
    std::string localeURL;

    /// Replaces the version reply, or the table replies, when it is not null.
    Json versionReply;
    Json tableReply;

private:
    Json Answer(const Request& request) const
    {
        if (request.packet == Packet::SERVER_STATUS.packet)
            return {{"ret", 1}, {"status", 1}, {"localeURL", localeURL}};
        if (request.packet == Packet::DATA_VERSION.packet) {
            Json reply = versions;
            reply["ret"] = 1;
            return versionReply.IsNull() ? reply : versionReply;
        }
        const auto type = request.body.Get<std::string>("type");
        // The request must repeat the number from the version reply, so after a bump it has to
        // carry the new one.
        EXPECT_EQ(request.body.Get<uint32_t>("dataVer"), versions[type]);
        return tableReply.IsNull() ? Json{{"ret", 1}, {type, tables[type]}} : tableReply;
    }
};

TEST_F(Sync, OnlyWhatChangedOrWasLostIsFetched)
{
    EXPECT_THAT(Boot(), UnorderedElementsAreArray(ServerGameData::TableNames()));
    EXPECT_TRUE(HasServersTables());
    EXPECT_THAT(Boot(), IsEmpty());
    EXPECT_TRUE(HasServersTables());

    // A raised version, a missing copy and an unreadable copy each cause a fetch. ElementsAre also
    // fixes the order of the requests, which is not the order of these changes.
    versions["CardPackData"]++;
    Prefs::DeleteKey(PrefKey::LocalFormulaData);
    Prefs::SetString(PrefKey::LocalRodData, "{damaged");
    EXPECT_THAT(Boot(), ElementsAre("RodData", "BattleFormulaData", "CardPackData"));
    EXPECT_TRUE(HasServersTables());
    EXPECT_THAT(Boot(), IsEmpty());
}

TEST_F(Sync, Code1000KeepsWhatIsAtHand)
{
    versionReply = {{"ret", 1000}};
    EXPECT_THAT(Boot(), IsEmpty());
    EXPECT_TRUE(HasServersTables());
    EXPECT_FALSE(Prefs::HasKey(PrefKey::LocalDataVersion));

    versionReply = nullptr;
    Boot();
    // This row is valid but differs from the server's, so finding fish 9999 below shows that code
    // 1000 leaves the stored copy in use.
    Prefs::SetString(PrefKey::LocalFishData, R"({"FishData":[{"FishID":9999}]})");
    versionReply = {{"ret", 1000}};
    EXPECT_THAT(Boot(), IsEmpty());
    EXPECT_TRUE(GameManager::ServerGD().GetFishDataByID(9999));
}

TEST_F(Sync, ABadReplyShowsTheErrorBoxAndStoresNothing)
{
    // Each pair is a version reply and a table reply, where null means the normal one. Either can
    // fail by its code or by a value of the wrong type.
    const std::pair<Json, Json> cases[] = {
        {Json{{"ret", 7}}, nullptr},
        {Json{{"ret", 1}, {"FishData", "new"}}, nullptr},
        {nullptr, Json{{"ret", 7}}},
        {nullptr, Json{{"ret", 1}, {"FishData", "rows"}}},
    };
    for (const auto& replies : cases) {
        std::tie(versionReply, tableReply) = replies;
        Boot();
        EXPECT_EQ(host->TakeBox().text, Localization::Get("networkerror"));
        EXPECT_FALSE(GameManager::ServerCheckDone());
        EXPECT_FALSE(Prefs::HasKey(PrefKey::LocalFishData) || Prefs::HasKey(PrefKey::LocalDataVersion));
    }
}

TEST_F(Sync, TextsAreDownloadedOncePerAddressAndOnlyAGoodTableIsKept)
{
    localeURL = "http://texts.example/1";
    page = {200, "KEY,KO,JA,EN\nhello,a,b,Ahoy\n"};
    Boot();
    EXPECT_EQ(Localization::Get("hello"), "Ahoy");
    Boot();
    EXPECT_EQ(Downloads(), 0);

    localeURL = "http://texts.example/2";
    // The last page has a comma and a line break, so it splits into rows and columns like a real
    // table, yet it lacks the KEY header. Each start downloads again because nothing from this
    // address was kept.
    for (const HttpResponse& bad : {HttpResponse{404}, {200, ""}, {200, "<p>Sorry, sign in\nfirst</p>"}}) {
        page = bad;
        Boot();
        EXPECT_EQ(Downloads(), 1);
        EXPECT_EQ(Localization::Get("hello"), "Ahoy");
        EXPECT_TRUE(GameManager::ServerCheckDone());
    }

    localeURL = "file:///etc/passwd";
    Boot();
    EXPECT_EQ(Downloads(), 0);
    EXPECT_TRUE(GameManager::ServerCheckDone());
}

TEST_F(Sync, StartingAgainDropsTheSyncUnderWay)
{
    GameManager::CheckLocalize();
    GameManager::CheckLocalize();
    RunFor(1);
    // Two version requests and one set of tables: the first sync must stop before it asks for
    // tables of its own.
    EXPECT_EQ(received.size(), 2 + ServerGameData::TableNames().size());
    EXPECT_TRUE(HasServersTables());
}

} // namespace
} // namespace tw
