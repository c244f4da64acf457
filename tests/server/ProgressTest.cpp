#include "server/ServerTest.h"
#include "server/account/Baits.h"
#include "server/account/Gear.h"

namespace tw::server {

namespace {

struct Progress : ServerTest {
    Json ClaimMain(int quest)
    {
        return Send(Packet::MAIN_QUEST_REWARD, {{"mainQuestID", quest}, {"FisheryID", quest / 1000 * 100}});
    }
    int ReportMain(int quest) { return Code(Packet::MAIN_QUEST_PROGRESS, {{"mainQuestID", quest}, {"qCnt", 1}}); }
    int ReportDaily(int quest, int count)
    {
        return Code(Packet::DAILY_QUEST_PROGRESS, {{"dailyQuestID", quest}, {"qCnt", count}});
    }
    int ClaimDaily(int quest) { return Code(Packet::DAILY_QUEST_REWARD, {{"dailyQuestID", quest}}); }
    Json DailyCount(int quest)
    {
        return EntryWith(Ask(Packet::QUEST_SYNC)["qDailyInfo"], "dailyQuestID", quest)["qCnt"];
    }

    /// The days paid and the days attended.
    std::pair<int, int> Attendance()
    {
        const Json event = Ask(Packet::EVENT_PROGRESS, {{"eventID", 1}});
        return {event.Get<int>("eventStep"), event.Get<int>("eventCnt")};
    }
    int ClaimDay(int day) { return Code(Packet::EVENT_REWARD, {{"eventID", 1}, {"eventStep", day}}); }
};

TEST_F(Progress, LevelsAreAnnouncedUntilClaimedAndTheClaimOpensTheirFishery)
{
    const int level = Tables().GetFisheryOpenLevel(200);
    Arrange().Set(SortID::ENERGY, 1);
    int gold = 0;
    for (int from = 1; from < level; ++from) {
        Arrange().Give(SortID::XP, static_cast<int32_t>(Balance::LevelXp(from)));
        gold += Balance::LevelUpGold(from + 1);
    }
    EXPECT_EQ(Holding(SortID::ENERGY), Balance::EnergyCap(level));
    EXPECT_GT(Ask(Packet::MY_CHAMP).Get<int>("levelupReward"), 0);
    EXPECT_EQ(Ask(Packet::QUEST_SYNC)["questMain"].Items().size(), 1u);

    EXPECT_EQ(Ask(Packet::LEVEL_UP_REWARD, {{"userLv", level}})["getGold"], gold);
    EXPECT_EQ(Code(Packet::LEVEL_UP_REWARD, {{"userLv", level}}), 2);
    EXPECT_EQ(Gold(), Balance::STARTING_GOLD + gold);
    EXPECT_EQ(Ask(Packet::MY_CHAMP)["levelupReward"], 0);
    EXPECT_EQ(EntryWith(Ask(Packet::QUEST_SYNC)["questMain"], "FisheryID", 200)["mainQuestID"], 2001);
    EXPECT_TRUE(EntryWith(Ask(Packet::INVENTORY_SYNC)["areaEquipInfo"], "FisheryID", 200).IsObject());
    EXPECT_TRUE(
        EntryWith(Ask(Packet::AQUARIUM_SYNC, {{"paletteInfo", Json::Array()}})["fishtankData"], "fishtankAreaID", 200)
            .IsObject());
}

TEST_F(Progress, AMainQuestPaysOnceWhenItIsTheCurrentOneAndDone)
{
    EXPECT_EQ(ClaimMain(1001)["ret"], 3);
    EXPECT_EQ(ReportMain(1002), REFUSED);
    EXPECT_EQ(ReportMain(1001), 1);
    EXPECT_EQ(Ask(Packet::QUEST_SYNC)["questMain"].Items().front()["qCnt"], 1);
    const Json paid = ClaimMain(1001);
    const Json again = ClaimMain(1001);
    EXPECT_EQ(paid["ret"], 1);
    EXPECT_EQ(again["ret"], 2);
    EXPECT_EQ(again["userGold"], paid["userGold"]);
    EXPECT_EQ(ClaimMain(1002)["ret"], 3);
}

TEST_F(Progress, AGearQuestNeedsTheGear)
{
    const auto& quest =
        *Tables().QuestMainData.Find([](const auto& row) { return row.questType() == QuestTypeID::MAIN_LEVELUP_ROD; });
    Arrange().SetMainQuest(quest.questID());
    Arrange().EquipGear(SortID::LINE, 101, quest.RodLv());
    EXPECT_EQ(ReportMain(quest.questID()), REFUSED);
    Arrange().EquipGear(SortID::ROD, 101, quest.RodLv());
    EXPECT_EQ(ClaimMain(quest.questID())["ret"], 1) << "the claim may overtake the report";
}

TEST_F(Progress, EveryChainOfMainQuestsCanBePaidToItsEnd)
{
    Arrange().ReachLevel(Balance::MAX_LEVEL);
    Arrange().Edit([](Account& account) {
        for (Gear& gear : account.State<GearRack>().pieces) gear.level = Balance::MAX_UPGRADE_LEVEL;
        for (const ServerBaitData& row : Tables().BaitData)
            EditBait(account, row.BaitID).bestStar = row.FishID ? 10 : 0;
    });
    for (const ServerQuestMainData& quest : Tables().QuestMainData) {
        ReportMain(quest.questID());
        const Json reply = ClaimMain(quest.questID());
        ASSERT_EQ(reply["ret"], quest.questType() == QuestTypeID::MAIN_OVER_LAST ? 3 : 1) << quest.questID();
        if (quest.rewardSortID() == SortID::ROD)
            EXPECT_EQ(EntryWith(reply["rodData"], "rodIDX", reply["rodIDX"])["OptionID1"], 0);
    }
}

TEST_F(Progress, DailyCountsKeepTheirMaximumPayOnceAndEndAtMidnight)
{
    const int target = Tables().GetQuestDailyData(1)->count();
    ReportDaily(1, target - 1);
    EXPECT_EQ(ClaimDaily(1), REFUSED);
    ReportDaily(1, target);
    ReportDaily(1, 1);
    EXPECT_EQ(DailyCount(1), target);
    EXPECT_EQ(ClaimDaily(1), 1);
    const int64_t gold = Gold();
    EXPECT_EQ(ClaimDaily(1), 2);
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(Ask(Packet::QUEST_SYNC)["questDaily"].Items().size(), 1u);
    ReportDaily(8, 7);
    EXPECT_EQ(DailyCount(8), 1) << "only one was claimed";

    const Json late = me.Body({{"dailyQuestID", 1}, {"qCnt", target}}, DAYS.NextReset(now) - 1);
    now = DAYS.NextReset(now);
    Post(Packet::DAILY_QUEST_PROGRESS, late);
    const Json quests = Ask(Packet::QUEST_SYNC);
    EXPECT_EQ(quests["qDailyInfo"], Json::Array());
    EXPECT_EQ(quests["questDaily"], Json::Array());
    ReportDaily(1, target);
    EXPECT_EQ(ClaimDaily(1), 1);
}

TEST_F(Progress, ADailyQuestAboveThePlayersLevelCountsForNothing)
{
    const ServerQuestDailyData& legends = *Tables().GetQuestDailyData(4);
    ASSERT_EQ(legends.questType(), QuestTypeID::DAILY_CATCHFISH_LEGEND);
    Arrange().ReachLevel(legends.QuestVal_2 - 1);
    EXPECT_EQ(ReportDaily(4, legends.count()), REFUSED);
    EXPECT_EQ(ClaimDaily(4), REFUSED);

    Arrange().ReachLevel(legends.QuestVal_2);
    EXPECT_EQ(ReportDaily(4, legends.count()), 1);
    EXPECT_EQ(ClaimDaily(4), 1);
}

TEST_F(Progress, AttendanceCountsEachDayOnceFromLevelThreeAndStartsAgain)
{
    EXPECT_EQ(Send(Packet::EVENT_PROGRESS, {{"eventID", 1}}), (Json{{"ret", 2}, {"eventID", 1}, {"viewEvent", 1}}));
    Arrange().ReachLevel(3);
    EXPECT_EQ(Attendance(), std::pair(0, 1));
    EXPECT_EQ(ClaimDay(2), REFUSED);
    EXPECT_EQ(ClaimDay(1), 1);
    EXPECT_EQ(ClaimDay(1), REFUSED);
    EXPECT_EQ(Attendance(), std::pair(1, 1));
    now += 3 * DAY_MS;
    EXPECT_EQ(Attendance(), std::pair(1, 2));

    const auto days = static_cast<int>(Tables().AttendanceReward.size());
    for (int i = 0; i < days; ++i, now += DAY_MS) Attendance();
    EXPECT_EQ(Attendance(), std::pair(1, days));
    EXPECT_EQ(ClaimDay(days), 1);
    int64_t gold = Balance::STARTING_GOLD;
    for (const auto& row : Tables().AttendanceReward)
        for (const int slot : {0, 1}) gold += row.GetSortID(slot) == SortID::GOLD ? row.GetAmount(slot) : 0;
    EXPECT_EQ(Gold(), gold) << "no day is lost";
    now += DAY_MS;
    EXPECT_EQ(Attendance(), std::pair(0, 1));
}

TEST_F(Progress, StarAndLevelRewardsFollowTheCatchesAndPayOnce)
{
    const auto stars = [&](int count) { return Send(Packet::FISH_STAR_REWARD, {{"fishID", 1}, {"starCnt", count}}); };
    const auto level = [&](int number) {
        return Code(Packet::FISHERY_LEVEL_REWARD, {{"fisheryID", 100}, {"fisheryLv", number}});
    };
    EXPECT_EQ(level(2), REFUSED);
    EquipBaitOf(1);
    Fight(LandedFish(1, 1.8f));
    EXPECT_EQ(BaitRecord(199)["BaitLv"], 2);
    EXPECT_EQ(level(2), 1);
    EXPECT_EQ(level(2), 2);
    EXPECT_EQ(stars(10)["ret"], REFUSED);
    EXPECT_EQ(stars(3)["ret"], REFUSED);
    EXPECT_EQ(stars(6)["rewardVal"], Tables().GetFishStarRewardData(1)[1]->RewardVal);
    EXPECT_EQ(stars(2)["ret"], 1);
    EXPECT_EQ(stars(6)["ret"], 2);

    const Json paid = Ask(Packet::FISHERY_REWARD_SYNC, {{"FisheryID", 100}});
    EXPECT_EQ(paid["GetFisheryLvupRewardData"].Dump(), R"([{"FisheryID":100,"FisheryLv":2}])");
    EXPECT_EQ(paid["GetFishStarRewardData"].Dump(), R"([{"FishID":1,"StarCnt":2},{"FishID":1,"StarCnt":6}])");
}

TEST_F(Progress, MissionsIgnoreTheFirstCatchAndEndOnTheirLastStep)
{
    const auto claim = [&] { return Send(Packet::FISH_MISSION_REWARD, {{"fishID", 1}}); };
    Arrange().LandFish(1, 5);
    EXPECT_EQ(claim()["ret"], REFUSED);
    Arrange().LandFish(1, 0.1f);
    EXPECT_EQ(BaitRecord(100)["s_qReward"], 0);
    Arrange().LandFish(1, 5);
    for (int step = 1; step < 10; ++step) EXPECT_EQ(claim()["s_qStep"], step + 1);
    const Json last = claim();
    EXPECT_EQ(last["s_qStep"], 10);
    EXPECT_EQ(last["s_qReward"], 99);
    EXPECT_EQ(claim()["ret"], REFUSED);
}

} // namespace

} // namespace tw::server
