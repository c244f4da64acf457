#include "core/Assets.h"
#include "core/tables/Sheet.h"
#include "data/GameManager.h"
#include "driver/Holdings.h"
#include "engine/base/Xml.h"
#include "foundation/PrefKey.h"
#include "player/event/GameEventManager.h"
#include "server/World.h"
#include "server/storage/Database.h"
#include "tutorial/talk/TalkEvent.h"

namespace tw {
namespace {

using testing::HasSubstr;

/// Malformed input for every reader that takes text from outside the program. Each must say what was wrong, and for a
/// file on which line, and leave the models, the preferences, the tables, the texts and the server's save as they were.
class BadInput : public Play {
protected:
    /// Which reader takes the input, and in what form.
    enum class Reader {
        REPLY_BODY,   ///< The reply to the game's gold claim as it travels, which does not decipher.
        REPLY_TEXT,   ///< The same, enciphered first.
        TABLE,        ///< The reply to a table download, enciphered first.
        SHEET,        ///< A packaged data table.
        TEXTS,        ///< A downloaded localisation table.
        TALKS,        ///< The tutorial's talks.
        REQUEST,      ///< A request to the server, as it travels.
        REQUEST_TEXT, ///< The same, enciphered first.
        REQUEST_KEYS, ///< Keys set over a good gold claim; a null one is taken out.
    };

    struct Case {
        Reader reader;
        std::string input;
        /// What the error must say.
        std::string error;
    };

    struct State {
        std::set<std::string> holdings;
        std::string preferences;
        std::string tables;
        std::string texts;
        std::string save;
    };

    /// Everything that a bad input must leave alone.
    State Current()
    {
        std::string preferences;
        for (int key = 0; key <= static_cast<int>(PrefKey::PassEntryDate); ++key) {
            const auto prefKey = static_cast<PrefKey>(key);
            if (Prefs::HasKey(prefKey))
                preferences +=
                    Format("{0}={1}|{2}\n", KeyText(prefKey), Prefs::GetInt(prefKey), Prefs::GetString(prefKey));
        }
        const std::string texts =
            Localization::Language() + Localization::Get("networkerror") + Localization::Get("fishname1");
        return {Holdings(), preferences, Json(GameManager::ServerGD()).Dump(), texts, SaveText()};
    }

    /// Feeds the input to its reader, and gives the error that it reported.
    std::string Feed(const Case& bad)
    {
        switch (bad.reader) {
        case Reader::REPLY_BODY: return Logged([&] { AnswerGoldClaim(bad.input, RESENDS + 1); });
        case Reader::REPLY_TEXT: return Logged([&] { AnswerGoldClaim(Sealed(bad.input), 1); });
        case Reader::TABLE: return Logged([&] { DownloadFishTable(bad.input); });
        case Reader::SHEET: return Thrown([&] { Sheet::ReadRows<ServerFishData>("tables/FishData.csv", bad.input); });
        case Reader::TEXTS: return DownloadTexts(bad.input);
        case Reader::TALKS: return Thrown([&] { ReadTalkEvents(XmlElement::Parse(bad.input, "tutorial/talks.xml")); });
        case Reader::REQUEST: return Posted(bad.input);
        case Reader::REQUEST_TEXT: return Posted(Sealed(bad.input));
        case Reader::REQUEST_KEYS: return Posted(Sealed(GoldClaim(Json::Parse(bad.input)).Dump()));
        }
        return {};
    }

    /// Whether the game now shows a box that only a restart gets past.
    static bool WantsRestart(Reader reader)
    {
        return reader == Reader::REPLY_BODY || reader == Reader::REPLY_TEXT || reader == Reader::TABLE;
    }

    std::string Sealed(std::string_view text) const { return Cipher(serverOptions.key).AESEncrypt256(text); }

private:
    static constexpr int RESENDS = 3;

    /// The claim's attempts get that body, so that the server never sees it.
    void AnswerGoldClaim(const std::string& body, int attempts)
    {
        for (int attempt = 0; attempt < attempts; ++attempt) AnswerNextWithBody(Packet::MINIGAME_REWARD, body);
        GameEventManager::Instance().SyncRecyclingGmae(1, 60, {});
        WaitFor("MessageBox", 30);
    }

    /// A new version of the fish table, which arrives as the body says.
    void DownloadFishTable(std::string_view body)
    {
        Json versions = Json::Parse(Prefs::GetString(PrefKey::LocalDataVersion));
        versions["FishData"] = versions.Get<uint32_t>("FishData") + 1;
        versions["ret"] = Ret::SUCCESS;
        AnswerNext(Packet::DATA_VERSION, versions);
        AnswerNextWithBody(Packet::DATA_TABLE, Sealed(body));
        GameManager::CheckLocalize();
        WaitFor("MessageBox", 30);
    }

    /// As the sync treats a downloaded table.
    static std::string DownloadTexts(std::string_view csv)
    {
        std::string problem = Localization::TableProblem(csv);
        if (problem.empty() && Localization::LoadCSV(csv)) return "loaded";
        return problem;
    }

    Json GoldClaim(const Json& keys)
    {
        Json body = Sent(Packet::GAME_BASE_INFO).back();
        body["getIDX"] = 1;
        body["getGold"] = 60;
        body["time"] = body.Get<int64_t>("time") + ++requests;
        for (const auto& [key, value] : keys.Members()) value.IsNull() ? body.Erase(key) : void(body[key] = value);
        return body;
    }

    std::string Posted(std::string_view body)
    {
        const server::HttpResponse response = Server().Post(Packet::MINIGAME_REWARD, body);
        return Format("{0} {1}", response.status, response.body);
    }

    /// The lines that the game logged meanwhile.
    static std::string Logged(const std::function<void()>& action)
    {
        testing::internal::CaptureStderr();
        try {
            action();
        } catch (...) {
            std::cerr << testing::internal::GetCapturedStderr();
            throw;
        }
        return testing::internal::GetCapturedStderr();
    }

    static std::string Thrown(const std::function<void()>& action)
    {
        try {
            action();
        } catch (const AssetError& error) {
            return error.what();
        }
        return "accepted";
    }

    /// Every row of every table of the server's save.
    std::string SaveText()
    {
        std::string text;
        Server().Transact([&](server::World& world) {
            std::vector<std::string> tables;
            world.database.Run("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", {},
                               [&](const auto& row) { tables.push_back(row.Text(0)); });
            for (const std::string& table : tables) {
                std::string columns;
                world.database.Run("SELECT name FROM pragma_table_info(?)", {table}, [&](const auto& row) {
                    columns += (columns.empty() ? "quote(" : " || ',' || quote(") + row.Text(0) + ")";
                });
                text += table + ":\n";
                world.database.Run("SELECT " + columns + " FROM " + table + " ORDER BY 1", {},
                                   [&](const auto& row) { text += row.Text(0) + '\n'; });
            }
        });
        return text;
    }

    int64_t requests = 0;
};

TEST_F(BadInput, EveryReaderNamesTheMistakeAndChangesNothing)
{
    using enum Reader;
    StartInLobby();
    const std::string tooLong(server::GameServer::MAX_BODY_BYTES + 1, 'A');
    const Case cases[]{
        // A reply that does not decipher is resent, and one that does is read once.
        {REPLY_BODY, "", "the reply does not decipher"},
        {REPLY_BODY, Sealed(""), "the reply is empty"},
        {REPLY_BODY, "not base64!", "the reply does not decipher"},
        {REPLY_BODY, Cipher(Cipher::RandomKey()).AESEncrypt256(R"({"ret":1,"userGold":999999})"), "does not decipher"},
        {REPLY_TEXT, R"({"ret":1,"userGold":999)", "not valid JSON at byte"},
        {REPLY_TEXT, "{\"ret\":1,\"userGold\":\"\xff\"}", "not valid JSON at byte"},
        {REPLY_TEXT, R"([{"ret":1}])", "\"ret\" is missing"},
        {REPLY_TEXT, R"({"userGold":999999})", "\"ret\" is missing"},
        {REPLY_TEXT, R"({"ret":"1","userGold":999999})", "\"ret\" is not a number"},
        {REPLY_TEXT, R"({"ret":1.5,"userGold":999999})", "\"ret\": expected an integer"},
        {REPLY_TEXT, R"({"ret":1,"userGold":"plenty"})", "\"userGold\": expected an integer"},
        {REPLY_TEXT, R"({"ret":1,"userGold":999999,"SlotAbleTime1":[1]})", "\"SlotAbleTime1\""},

        // A table download.
        {TABLE, R"({"ret":1,"RodData":[]})", "\"FishData\" is missing"},
        {TABLE, R"({"ret":1,"FishData":{"FishID":1}})", "FishData: expected a list of rows"},
        {TABLE, R"({"ret":1,"FishData":[{"FishID":1},7]})", "FishData: expected an object"},
        {TABLE, R"({"ret":1,"FishData":[{"FishID":1},{"FishID":70000}]})", "FishData: \"FishID\": expected an integer"},
        {TABLE, R"({"ret":1,"FishData":[{"FishID":1,"FishBaseHp":-5}]})", "\"FishBaseHp\""},
        {TABLE, R"({"ret":1,"FishData":[{"FishID":1,"FishType":"rare"}]})", "\"FishType\""},

        // A packaged table.
        {SHEET, "", "tables/FishData.csv: no header row"},
        {SHEET, "FishID,FishBaseHp\n1,10\n2", "tables/FishData.csv:3: 1 cells under 2 columns"},
        {SHEET, "FishID\n1\n# a note\n1e3", "tables/FishData.csv:4: \"FishID\""},
        {SHEET, "FishID\n-1", "tables/FishData.csv:2: \"FishID\""},
        {SHEET, "FishID,FishBaseHp\n1,\"10\"", "tables/FishData.csv:2: \"FishBaseHp\""},
        {SHEET, "FishID,FishType\n1,Rare", "tables/FishData.csv:2: FishType: unknown name \"Rare\""},
        {SHEET, "FishID,FishId\n1,2", "tables/FishData.csv:2: unknown key \"FishId\""},

        // A downloaded localisation table; a good one would say "loaded".
        {TEXTS, "", "no EN column"},
        {TEXTS, "KEY,KO,JA\nhi,a,b", "no EN column"},
        {TEXTS, "KEY,KO,JA,EN\n", "no rows"},
        {TEXTS, "KEY,KO,JA,EN\nhi,a,b,c\nbye,\"a,b,c\nlast,a,b,c\n", "line 3: a quote never closes"},
        {TEXTS, "KEY,KO,JA,EN\n\nhi,a,b,c\n\n\"bye,a,b,c", "line 5: a quote never closes"},

        // The tutorial's talks.
        {TALKS, "", "tutorial/talks.xml"},
        {TALKS, "<Talks>\n<Talk id=\"1\"><Character/><Close/>\n</Talks>", "tutorial/talks.xml:3:"},
        {TALKS, "<Talks>\n<Talk id=\"1\"><Character kind=\"NPC_3\"/><Close/></Talk></Talks>", "talks.xml:2:"},
        {TALKS, "<Talks>\n<Talk id=\"1\"><Character/><Dialogue/><Close/></Talk></Talks>", "talks.xml:2:"},
        {TALKS, "<Talks>\n<Talk id=\"99999999999\"><Character/><Close/></Talk></Talks>", "talks.xml:2:"},
        {TALKS, "<Talks>\n<Talk id=\"1\"><Character corner='Left\"/><Close/></Talk></Talks>", "talks.xml:2:"},

        // The server's entry.
        {REQUEST, "", "400 the body does not decipher"},
        {REQUEST, "%%%", "400 the body does not decipher"},
        {REQUEST, tooLong, "413 the body is too large"},
        {REQUEST_TEXT, R"({"getIDX":1,"getGold":60)", "400 the body does not decipher"},
        {REQUEST_TEXT, "\"getGold\"", "400 the body does not decipher"},
        {REQUEST_KEYS, R"({"userID":null})", "400 \"userID\": missing"},
        {REQUEST_KEYS, R"({"time":"soon"})", "400 \"time\": missing or of the wrong type"},
        {REQUEST_KEYS, R"({"idfa":7})", "400 \"idfa\""},
        {REQUEST_KEYS, R"({"getGold":null})", "400 \"getGold\": missing"},
        {REQUEST_KEYS, R"({"getGold":1e30})", "400 \"getGold\": expected an integer"},
        {REQUEST_KEYS, R"({"getIDX":-1e-3})", "400 \"getIDX\": expected an integer"},
    };
    for (const Case& bad : cases) {
        SCOPED_TRACE(bad.input.substr(0, 60));
        const State before = Current();
        EXPECT_THAT(Feed(bad), HasSubstr(bad.error));
        const State after = Current();
        EXPECT_EQ(after.holdings, before.holdings);
        EXPECT_EQ(after.preferences, before.preferences);
        EXPECT_EQ(after.tables, before.tables);
        EXPECT_EQ(after.texts, before.texts);
        EXPECT_EQ(after.save, before.save);
        if (WantsRestart(bad.reader)) Restart();
    }
}

} // namespace
} // namespace tw
