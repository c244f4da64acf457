#include "server/store/SeasonPass.h"

#include "server/ServerTest.h"
#include "server/store/Shop.h"

namespace tw::server {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int OUT_OF_DATE = 4;
constexpr int FREE_TRACK = 0;
constexpr int PREMIUM_TRACK = 1;
constexpr int TOP_LEVEL = 30;
constexpr int BONUS_ROW = 31;

class Pass : public ServerTest {
protected:
    Pass() { Sync(); }

    Json Sync() { return Ask(Packet::PASS_SYNC); }

    static Json Count(const ServerPassQuestData& quest, int32_t count)
    {
        return {{"qType", quest.QuestPeriod()}, {"questID", quest.questID()}, {"qCnt", count}};
    }

    static Json Cell(int track, int level) { return {{"rType", track}, {"getLv", level}}; }

    Json Progress(const ServerPassQuestData& quest)
    {
        return EntryWith(Sync()[quest.QuestPeriod() == 1 ? "passDailyQuestInfo" : "passSeasonQuestInfo"], "questID",
                         quest.questID());
    }

    void GivePearls(int32_t amount)
    {
        Arrange().Edit([&](Account& account) { CurrentPass(account).AddPearls(account.tables, amount); });
    }

    int BuyPremium()
    {
        Arrange().Set(SortID::JEWEL, 5000);
        return Code(Packet::BUY_PRODUCT,
                    {{"productID", Sync()["passStoreData"].Items()[0]["productID"]}, {"buyCnt", 1}});
    }

    const ServerPassQuestData& daily = *Tables().GetPassQuestDailyData(100).front();
    const ServerPassQuestData& seasonal = *Tables().GetPassQuestSeasonData(100).front();
};

TEST_F(Pass, AQuestPaysForEachRepeatAndThenStaysAtItsTarget)
{
    const int32_t target = daily.targetCnt();
    ASSERT_GT(daily.loopCnt, 1);
    Ask(Packet::PASS_QUEST_PROGRESS, Count(daily, target - 1));
    Ask(Packet::PASS_QUEST_PROGRESS, Count(daily, 1));
    EXPECT_EQ(Progress(daily)["qCnt"], target - 1);
    EXPECT_EQ(Code(Packet::PASS_QUEST_REWARD, Count(daily, target - 1)), REFUSED);

    for (int claim = 1; claim <= daily.loopCnt; ++claim) {
        const Json reply = Ask(Packet::PASS_QUEST_REWARD, Count(daily, target));
        EXPECT_EQ(reply["pearlExp"], claim * daily.Value_2);
        EXPECT_THAT(reply["UserPassLevelUPReward"].Items(), SizeIs(BONUS_ROW));
        EXPECT_EQ(Progress(daily)["qCnt"], claim < daily.loopCnt ? 0 : target);
        EXPECT_EQ(Progress(daily)["endCnt"], claim);
    }
    EXPECT_EQ(Code(Packet::PASS_QUEST_REWARD, Count(daily, target)), 3);
    EXPECT_EQ(Sync()["pearlExp"], daily.loopCnt * daily.Value_2);
    EXPECT_EQ(Code(Packet::PASS_QUEST_REWARD, Count(*Tables().GetPassQuestDailyData(200).front(), target)), REFUSED);
}

TEST_F(Pass, AReportThatArrivesAfterItsClaimDoesNotFillTheNextRepeat)
{
    const Json lateReport = me.Body(Count(daily, daily.targetCnt()), now);
    Ask(Packet::PASS_QUEST_REWARD, Count(daily, daily.targetCnt()));
    Post(Packet::PASS_QUEST_PROGRESS, lateReport);
    EXPECT_EQ(Progress(daily)["qCnt"], 0);
}

TEST_F(Pass, YesterdaysDailyCountsAreIgnoredUntilTheDaysFirstSync)
{
    Ask(Packet::PASS_QUEST_PROGRESS, Count(daily, 2));
    now += DAY_MS;
    Ask(Packet::PASS_QUEST_PROGRESS, Count(daily, 3));
    Ask(Packet::PASS_QUEST_PROGRESS, Count(seasonal, 700));
    EXPECT_EQ(Code(Packet::PASS_QUEST_REWARD, Count(daily, daily.targetCnt())), OUT_OF_DATE);
    EXPECT_THAT(Sync()["passDailyQuestInfo"].Items(), IsEmpty());

    Ask(Packet::PASS_QUEST_PROGRESS, Count(daily, 1));
    EXPECT_EQ(Progress(daily)["qCnt"], 1);
    EXPECT_EQ(Progress(seasonal)["qCnt"], 700);
}

TEST_F(Pass, ACellNeedsItsLevelAndItsTrackAndPaysOnce)
{
    const int64_t gold = Gold();
    const int32_t reward = Tables().GetPassLevelRewardData(100).front()->normalAmount();
    EXPECT_EQ(Ask(Packet::PASS_LEVEL_REWARD, Cell(FREE_TRACK, 1))["rewardItem"].Items()[0]["getGold"], reward);
    EXPECT_EQ(Code(Packet::PASS_LEVEL_REWARD, Cell(FREE_TRACK, 1)), 2);
    EXPECT_EQ(Gold(), gold + reward);
    for (const Json& cell : {Cell(FREE_TRACK, 2), Cell(FREE_TRACK, 0), Cell(PREMIUM_TRACK, 1), Cell(2, 1)})
        EXPECT_EQ(Code(Packet::PASS_LEVEL_REWARD, cell), REFUSED) << cell.Dump();

    EXPECT_EQ(BuyPremium(), Ret::SUCCESS);
    now += 2 * DAY_MS;
    EXPECT_EQ(BuyPremium(), SOLD_OUT);
    EXPECT_THAT(Ask(Packet::PASS_LEVEL_REWARD, Cell(PREMIUM_TRACK, 1))["rewardItem"].Items()[0]["rodData"].Items(),
                SizeIs(1));
    EXPECT_EQ(Sync()["UserPassLevelUPReward"].Items()[0], (Json{{"passLv", 1}, {"getReward", 1}, {"getPReward", 1}}));
}

TEST_F(Pass, TheWholeTrackPaysAndTheBonusBoxCostsPearlsAtTheTop)
{
    BuyPremium();
    GivePearls((TOP_LEVEL - 1) * Balance::PASS_LEVEL_PEARLS - 1);
    EXPECT_EQ(Sync()["nextPearlExp"], Balance::PASS_LEVEL_PEARLS);
    EXPECT_EQ(Code(Packet::PASS_LEVEL_REWARD, Cell(PREMIUM_TRACK, BONUS_ROW)), REFUSED);

    const auto cost = Sync().Get<int32_t>("maxLvPearl");
    GivePearls(1 + 2 * cost + 5);
    for (int level = 1; level <= TOP_LEVEL; ++level)
        for (const int track : {FREE_TRACK, PREMIUM_TRACK}) Ask(Packet::PASS_LEVEL_REWARD, Cell(track, level));

    for (const int32_t left : {cost + 5, 5}) {
        const Json reply = Ask(Packet::PASS_LEVEL_REWARD, Cell(PREMIUM_TRACK, BONUS_ROW));
        EXPECT_THAT(reply["rewardMultiBox"].Items(), SizeIs(1));
        EXPECT_EQ(reply["pearlExp"], left);
        EXPECT_EQ(reply["passLv"], TOP_LEVEL);
        EXPECT_EQ(reply["nextPearlExp"], 9999);
    }
    EXPECT_EQ(Code(Packet::PASS_LEVEL_REWARD, Cell(PREMIUM_TRACK, BONUS_ROW)), REFUSED);
    EXPECT_EQ(Code(Packet::PASS_LEVEL_REWARD, Cell(FREE_TRACK, BONUS_ROW)), REFUSED);
}

TEST_F(Pass, ANewSeasonStartsAfreshAtTheNewestFishery)
{
    BuyPremium();
    GivePearls(Balance::PASS_LEVEL_PEARLS);
    Arrange().OpenFishery(200);
    const Json old = Sync();
    EXPECT_EQ(old["fisheryID"], 100);

    now = old.Get<int64_t>("endTime");
    Ask(Packet::PASS_QUEST_PROGRESS, Count(seasonal, 900));
    EXPECT_EQ(Code(Packet::PASS_LEVEL_REWARD, Cell(FREE_TRACK, 1)), OUT_OF_DATE);
    EXPECT_EQ(Code(Packet::PASS_QUEST_REWARD, Count(seasonal, seasonal.targetCnt())), OUT_OF_DATE);

    const Json fresh = Sync();
    EXPECT_EQ(fresh["startTime"], old["endTime"]);
    EXPECT_EQ(fresh["fisheryID"], 200);
    EXPECT_EQ(fresh["passLv"], 1);
    EXPECT_EQ(fresh["premium"], 0);
    EXPECT_THAT(fresh["passSeasonQuestInfo"].Items(), IsEmpty());
    EXPECT_EQ(BuyPremium(), Ret::SUCCESS);
}

} // namespace
} // namespace tw::server
