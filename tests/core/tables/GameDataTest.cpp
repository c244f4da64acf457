/*
 * Reads small tables from Json or sheet text and checks how they are stored, replaced and looked
 * up. Read fills a fresh data set from one text, and ReadTable then replaces a single table from a
 * reply. The tests fix what callers may rely on: a row held by pointer outlives a reload, an
 * unreadable table leaves the old rows in place, and lookups for unknown ids give null or zero.
 * Sheets are stricter about their keys and report mistakes by file and line.
 */
#include "core/Assets.h"
#include "core/tables/ServerDataVersion.h"
#include "core/tables/Sheet.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace tw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

ServerGameData Read(std::string_view text)
{
    ServerGameData data;
    data.ReadAll(Json::Parse(text));
    return data;
}

TEST(GameData, AHeldRowOutlivesAReloadAndAnUnchangedTableKeepsItsRows)
{
    ServerGameData data = Read(R"({"FishData":[{"FishID":7,"FishBaseHp":10}],"RodData":[{"RodID":1}]})");
    // This pointer is taken before the reload and read after it, when it must still show the old
    // 10 rather than dangle or change to 20.
    const ServerFishData* held = data.GetFishDataByID(7);

    const Json reply = Json::Parse(R"({"ret":1,"FishData":[{"FishID":7,"FishBaseHp":20}]})");
    data.ReadTable("FishData", reply);
    const ServerFishData* reloaded = data.GetFishDataByID(7);
    // The same contents once more must not replace the rows, so the pointer taken after the first
    // read stays the current one.
    data.ReadTable("FishData", reply);

    EXPECT_EQ(held->FishBaseHp, 10u);
    EXPECT_EQ(reloaded->FishBaseHp, 20u);
    EXPECT_EQ(data.GetFishDataByID(7), reloaded);
    EXPECT_EQ(data.RodData.size(), 1u);
    // The reply has no RodData, and asking for that table by name empties it. Reading FishData
    // from the same reply left it alone.
    data.ReadTable("RodData", reply);
    EXPECT_TRUE(data.RodData.empty());
}

TEST(GameData, AnUnreadableTableChangesNothing)
{
    ServerGameData data = Read(R"({"FishData":[{"FishID":7}]})");
    // The first text has a good row before a bad one, so rows must not be taken over until the
    // whole table has been read.
    for (const char* text : {R"({"FishData":[{"FishID":8},{"FishType":300}]})", R"({"FishData":[{"FishID":-1}]})",
                             R"({"FishData":{}})", R"({"FishData":[3]})", "[]"}) {
        EXPECT_THROW(data.ReadTable("FishData", Json::Parse(text)), JsonError) << text;
        EXPECT_NE(data.GetFishDataByID(7), nullptr) << text;
    }
    EXPECT_THROW(data.ReadTable("Fish", Json::Object()), JsonError);
}

TEST(GameData, FormulaKeysReachTheirStatesWithExactCase)
{
    const ServerFormulaData formula = Read(R"({"BattleFormulaData":{"AReelBtnTerm":1.5,"CrazyTensionINC":9,
        "ragePull":2,"feverJumpEscape":-3,"AstunTensionINC":4,"AfeverStunHPDEC":5}})")
                                          .BattleFormulaData;
    // The accessor gives a thousand times the stored 1.5, while the record written back to Json
    // keeps 1.5.
    EXPECT_EQ(formula.AReelBtnTerm(), 1500);
    // "CrazyTensionINC" starts with a capital where "ragePull" does not, so it reaches no state
    // and the value stays 0.
    EXPECT_EQ(formula.onCrazy.tensionInc, 0);
    EXPECT_EQ(formula.onRage.pull, 2);
    EXPECT_EQ(formula.onJump.fvEscape, -3);
    EXPECT_EQ(formula.onAutoStun.tensionInc, 4);
    EXPECT_EQ(formula.onAutoStun.fvHPDec, 5);
    EXPECT_EQ(Json(formula).Members().size(), 156u);
    EXPECT_EQ(Json(formula).Get<float>("AReelBtnTerm"), 1.5f);
}

TEST(GameData, ALineTakesTheLaterOfDistanceAndStrength)
{
    const ServerGameData data = Read(R"({"LineData":[{"LineID":1,"Distance":120,"Step":7},
        {"LineID":2,"Strength":80,"Distance":120},{"LineID":3,"Distance":120,"Strength":80}]})");
    EXPECT_EQ(data.GetLineStrengthByLevel(1, 3), 134u);
    EXPECT_EQ(data.GetLineStrengthByLevel(2, 0), 120u);
    EXPECT_EQ(data.GetLineDistanceByLevel(3, 1), 80u);
    EXPECT_EQ(data.GetLineStrengthByLevel(4, 1), 0u);
}

TEST(GameData, OnlyTheFirstFisheryAdjustsTheBiteRate)
{
    struct Case {
        uint16_t fishery;
        int16_t rate;
        float adjustment;
        int expected;
    };
    // For fishery 100, 40 + 7.5 is 47.5 and becomes 48, while 42.5 becomes 42, as halves go to the
    // even number. 102 is cut to 100, but -10 stays, since there is no lower limit. Fishery 200
    // keeps its 40.
    for (const Case& test : {Case{200, 40, 7.5f, 40}, Case{100, 40, 7.5f, 48}, Case{100, 40, 2.5f, 42},
                             Case{100, 97, 5, 100}, Case{100, 40, -50, -10}}) {
        ServerFormulaData formula;
        formula.fishery100RateAdjust = test.adjustment;
        EXPECT_EQ(ServerBaitLevelData{.RateBite = test.rate}.GetRateBite(test.fishery, formula), test.expected);
    }
}

TEST(GameData, LookupsByLevelStarsAndRankKeepTheirBounds)
{
    const ServerGameData data = Read(R"({
        "LevelUpFisheryOpen":[{"FisheryOpen":100,"UserLevel":1},{"FisheryOpen":200,"UserLevel":5},{"FisheryOpen":300,"UserLevel":2}],
        "FisheryBaitLevelData":[{"FisheryLv":1,"FisheryStarCnt":30},{"FisheryLv":2,"FisheryStarCnt":80}],
        "ChampGroupRewardData":[{"StartRank":1,"EndRank":1},{"StartRank":2,"EndRank":3,"rewardID":2}],
        "FishData":[{"FishID":5,"FishType":2}],
        "BaitLevelData":[{"BaitLv":9},{"FishType":2,"BaitLv":5},{"FishType":2,"BaitLv":3}]})");
    EXPECT_EQ(data.GetOpenFisheryID(0), 0);
    // The search goes through the rows in order and ends at the first that the level does not
    // reach. Level 4 stops at fishery 200, which needs 5, so the answer is 100 even though fishery
    // 300 needs only 2.
    EXPECT_EQ(data.GetOpenFisheryID(4), 100);
    EXPECT_EQ(data.GetOpenFisheryID(5), 300);
    // A level's star count is the last total that still belongs to it: 30 is level 1, 31 is level
    // 2, and 81 lies beyond the table.
    EXPECT_EQ(data.GetFisheryBaitLevelDataByTotalStar(30)->FisheryLv, 1);
    EXPECT_EQ(data.GetFisheryBaitLevelDataByTotalStar(31)->FisheryLv, 2);
    EXPECT_EQ(data.GetFisheryBaitLevelDataByTotalStar(81), nullptr);
    EXPECT_EQ(data.GetChampRewardData(3)->rewardID, 2);
    EXPECT_FALSE(data.ExistChampRewardData(0) || data.ExistChampRewardData(4));
    EXPECT_EQ(data.GetBaitMaxLevel(5), 5);
    EXPECT_EQ(data.GetBaitMaxLevel(6), 0);
    // The bait row of level 9 has no FishType and so belongs to type 0. Neither fish 5, which is
    // of type 2, nor the unknown fish 6 may find it.
    EXPECT_EQ(data.GetBaitLevelData(5, 9), nullptr);
    EXPECT_EQ(data.GetBaitLevelData(6, 9), nullptr);
}

TEST(GameData, ViewsNarrowTheirColumns)
{
    const auto quest =
        Json::Parse(R"({"QuestVal_1":70000,"QuestVal_2":-3,"QuestVal_3":256,"SortType":11,"Value_2":5})");
    const auto main = quest.As<ServerQuestMainData>();
    EXPECT_EQ(main.fishID(), 0);
    // 70000 is too much for 16 bits, -3 is negative and 256 is one too many for 8 bits. Such
    // columns throw when the view is read, not when the row is parsed.
    EXPECT_THROW(main.fisheryID(), std::range_error);
    EXPECT_THROW(main.fisheryLv(), std::range_error);
    EXPECT_THROW(main.fishStar(), std::range_error);
    EXPECT_EQ(main.rewardAmount(), 1);
    EXPECT_EQ(quest.As<ServerQuestDailyData>().rewardAmount(), 5);

    const auto rank = Json{{"QuestType", 308}, {"QuestVal_3", 10}}.As<ServerPassQuestData>();
    EXPECT_EQ(rank.targetCnt(), 1);
    EXPECT_EQ(rank.QuestPeriod(), 2);

    const ServerChampRewardData reward{.A_Value_1 = -5, .C_SortID = 1, .C_Value_1 = 70000};
    EXPECT_EQ(reward.GetItemID(0), 0);
    // This column is narrowed without an error: 70000 - 65536 = 4464.
    EXPECT_EQ(reward.GetItemID(2), 4464);
    EXPECT_EQ(reward.GetSortID(3), SortID::NONE);
    EXPECT_THAT((ServerCardPackData{.S_Qty = 1, .A_Qty = 2, .C_Qty = 4}.GradeCount()), ElementsAre(1, 2, 0, 4));
}

TEST(GameData, OnlyAnEditedTableChangesItsVersion)
{
    const auto before = ServerDataVersion::Of(Read(R"({"RodData":[{"Step":1}]})"));
    const auto after = ServerDataVersion::Of(Read(R"({"RodData":[{"Step":2}]})"));
    for (const std::string_view table : ServerGameData::TableNames()) {
        EXPECT_NE(after[table], 0u);
        // The right side is true for RodData alone, so one line checks both that its version
        // changes and that the others stay.
        EXPECT_EQ(before[table] != after[table], table == "RodData") << table;
    }
    EXPECT_EQ(Json::Parse(Json(after).Dump()).As<ServerDataVersion>(), after);
}

TEST(Sheet, ReadsNamesCommentsAndPaddedCells)
{
    // Comments, blank lines and the spaces around cells are dropped. Names and numbers may be
    // mixed: LINE reads as 12, S as 3 and GOLD as 4. The empty last cell leaves its field at the
    // default.
    const auto rows = Sheet::ReadRows<ServerOptionData>(
        "a.csv",
        "# Options\r\nSortType, Grade, OptionType, OptionVal\r\n\r\nLINE,  S, GOLD, 7 # best\r\n11, 1, 2,\r\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(Json(rows[0]), Json(ServerOptionData{.SortType = 12, .Grade = 3, .OptionType = 4, .OptionVal = 7}));
    EXPECT_EQ(Json(rows[1]), Json(ServerOptionData{.SortType = 11, .Grade = 1, .OptionType = 2}));
}

TEST(Sheet, AMistakeNamesItsFileAndLine)
{
    const std::pair<const char*, const char*> cases[] = {{"FishID\n1\n\n70000", "a.csv:4: \"FishID\""},
                                                         {"FishID\nseven", "a.csv:2: \"FishID\""},
                                                         {"FishID, FishType\n1", "a.csv:2: 1 cells"},
                                                         {"FishType\nMYTHIC", "a.csv:2: FishType: unknown name"},
                                                         {"fishID\n1", "a.csv:2: unknown key \"fishID\""},
                                                         {"FishID, FishID", "a.csv:1: repeated column"},
                                                         {"# nothing", "a.csv: no header"}};
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { Sheet::ReadRows<ServerFishData>("a.csv", text); },
                    ThrowsMessage<AssetError>(HasSubstr(message)));
    EXPECT_THAT([] { Sheet::ReadRecord<ServerFormulaData>("a.csv", "key,value\nstunTime,1\nstunTime,2"); },
                ThrowsMessage<AssetError>(HasSubstr("a.csv:3: repeated key")));
}

} // namespace
} // namespace tw
