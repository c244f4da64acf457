/*
 * Feeds catches and events to the season pass and reads the counts it reports to the server, its
 * quest states and its alarms. The fixture serves a pass for fishery 100 at level 2, whose day
 * ends after DAY_LEFT and whose season ends after twice that. Requests are captured, and Sent
 * hands them over once, so each check sees what was sent since the one before.
 */
#include "player/pass/SeasonPass.h"

#include "data/GameManager.h"
#include "player/PlayerTest.h"

namespace tw {
namespace {

using namespace testing;
using enum QuestTypeID;

class PassSeason : public PlayerTest {
protected:
    // In milliseconds. The season gets two of these, so letting one pass ends the day and leaves
    // the season open.
    static constexpr int64_t DAY_LEFT = 1000;
    // The 700 here and the 500 of the rare fish are what quest 5 adds up, and the last number is
    // what quests 11 and 12 take from a rare fish.
    static constexpr CaughtFish COMMON_FISH{100, 1, FishSortType::COMMON, 700, 1, 1, 5};
    static constexpr CaughtFish RARE_FISH{100, 2, FishSortType::RARE, 500, 1, 1, 3};

    PassSeason()
    {
        GameManager::SetDayInitTime(Clock().now + DAY_LEFT);
        // Only daily quest 1 is listed by the server, and level 1 has its free reward taken
        // already. Later tests depend on both.
        Json reply = Json::Parse(R"({"fisheryID": 100, "passLv": 2, "passDailyQuestInfo": [{"questID": 1}],
                                     "UserPassLevelUPReward": [{"passLv": 1, "getReward": 1}, {"passLv": 0}]})");
        reply["endTime"] = Clock().now + 2 * DAY_LEFT;
        Serve(Packet::PASS_SYNC, reply);
        Model().SyncPassInfo({});
        Settle();
    }

    static SeasonPass& Model() { return SeasonPass::Instance(); }

    /// The quests and counts reported since the last call.
    std::map<int, int> Reports()
    {
        // Keyed by quest, so if a quest is reported twice between two calls, the later count wins.
        std::map<int, int> reports;
        for (const std::string& body : Sent(Packet::PASS_QUEST_PROGRESS))
            reports[Json::Parse(body).Get<int>("questID")] = Json::Parse(body).Get<int>("qCnt");
        return reports;
    }

    using Counts = std::map<int, int>;
};

TEST_F(PassSeason, EachKindOfCatchQuestCountsItsOwnWay)
{
    Model().CheckQuestUpdate(COMMON_FISH);
    EXPECT_EQ(Reports(), (Counts{{1, 1}, {5, 700}, {6, 700}}));
    Model().CheckQuestUpdate(RARE_FISH);
    // Quest 5 adds 500 to the 700 of the first fish. Quest 6 took the common fish but is silent
    // for the rare one, where 7 and 10 report instead.
    EXPECT_EQ(Reports(), (Counts{{1, 2}, {2, 1}, {5, 1200}, {7, 500}, {10, 500}, {11, 3}, {12, 3}}));
    Model().CheckQuestUpdate(RARE_FISH);
    // The same fish again: quest 12 adds up to 3 + 3 = 6 while quest 11 stays at 3, and quests 7
    // and 10 send nothing more.
    EXPECT_EQ(Reports(), (Counts{{1, 3}, {2, 2}, {5, 1700}, {11, 3}, {12, 6}}));
    // The pass belongs to fishery 100, so a catch at 200 counts for none of its quests.
    Model().CheckQuestUpdate(CaughtFish{200, 2, FishSortType::RARE, 900});
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(PassSeason, EventsCountARankAStartAndEvenNoWins)
{
    Model().CheckQuestUpdate(PASSSEASON_RANK_CHAMP, 11);
    Model().CheckQuestUpdate(PASSDAILY_USEITEM_EXPENDABLE, SortID::ITEM_BIG, 1);
    Model().CheckQuestUpdate(PASSDAILY_JOIN_RIVAL, 7);
    Model().CheckQuestUpdate(PASSSEASON_WIN_RIVAL, 0);
    // Rank 11 is not reported, whereas a result of no wins is sent as a count of 0 and not
    // dropped.
    EXPECT_EQ(Reports(), (Counts{{4, 1}, {9, 0}}));

    // Rank 10 is good enough, and it counts as 1, not as the 10 that was passed in.
    Model().CheckQuestUpdate(PASSSEASON_RANK_CHAMP, 10);
    EXPECT_THAT(Sent(Packet::PASS_QUEST_PROGRESS), ElementsAre(R"({"qType":2,"questID":8,"qCnt":1})"));
    EXPECT_TRUE(Model().CheckSeasonTabAlarm(2));
    EXPECT_FALSE(Model().CheckSeasonTabAlarm(1));
    EXPECT_FALSE(Model().CheckDailyAlarm());
}

TEST_F(PassSeason, AfterTheDayOnlyTheDailyQuestsThatTheServerListedGoOn)
{
    Model().CheckQuestUpdate(RARE_FISH);
    // Drops the reports of the first fish, so that the expectation below sees those after the
    // day's end.
    Reports();
    Pass(DAY_LEFT);
    Model().CheckQuestUpdate(RARE_FISH);
    // Quest 1, which the sync had listed, goes on from 1 to 2, and season quest 5 goes on as well.
    // Daily quest 2 was not listed, so it neither reports nor keeps its count.
    EXPECT_THAT(Reports(), AllOf(Contains(Pair(1, 2)), Contains(testing::Key(5)), Not(Contains(testing::Key(2)))));
    EXPECT_EQ(Model().GetDailyQuest(2)->Count(), 0);
}

TEST_F(PassSeason, AClaimBeginsTheNextRepeatUntilTheLast)
{
    const auto quest = Model().GetDailyQuest(1);
    quest->SetCompleted();
    quest->SetQuestCount(2);
    quest->SetCompleted();
    // The claim sets the count back from 2 to 0 and the quest is running again. The next claim is
    // the last: the state becomes OVER, the count stays at 2, and a later count cannot reopen it.
    EXPECT_EQ(std::pair(quest->State(), quest->Count()), std::pair(QuestState::ING, 0));
    quest->SetQuestCount(2);
    quest->SetCompleted();
    EXPECT_EQ(std::pair(quest->State(), quest->Count()), std::pair(QuestState::OVER, 2));
    quest->SetQuestCount(3);
    EXPECT_EQ(quest->State(), QuestState::OVER);
}

TEST_F(PassSeason, TheLevelAlarmNeedsAReachedLevelWithAFreeReward)
{
    EXPECT_FALSE(Model().CheckLevelRewardAlarm());
    // The free reward of level 1 is taken, so it is the premium one that raises the alarm, until
    // SetPassRewarded marks that as taken too.
    Model().SetEnablePremium();
    EXPECT_TRUE(Model().CheckLevelRewardAlarm());
    Model().SetPassRewarded(true, 1);
    EXPECT_FALSE(Model().CheckLevelRewardAlarm());

    // The reply lifts the pass to level 3 and says nothing of the premium, which must outlast it.
    Serve(Packet::PASS_QUEST_REWARD,
          R"({"passLv": 3, "UserPassLevelUPReward": [{"passLv": 1, "getReward": 1, "getPReward": 1}]})");
    Model().SendQuestReward(*Model().GetSeasonQuest(8), NoteCode());
    Settle();
    EXPECT_THAT(codes, ElementsAre(Ret::SUCCESS));
    EXPECT_TRUE(Model().CheckLevelRewardAlarm());
    EXPECT_TRUE(Model().Premium());
}

TEST_F(PassSeason, AResyncWaitsForItsBoxWhichSpeaksThePlayersLanguage)
{
    // Discards the request that the fixture's own sync made, so that the check for an empty list
    // further down means something.
    Sent(Packet::PASS_SYNC);
    Localization::SetLanguage("KO");
    Model().ResyncPassInfo({});
    EXPECT_EQ(host->TakeBox().text, "패스 정보가 변경되어 다시 시작합니다.");
    Localization::SetLanguage("EN");
    Model().ResyncPassInfo(NoteCode());
    // Asking for a resync just shows the box; the request leaves after its yes.
    EXPECT_THAT(Sent(Packet::PASS_SYNC), IsEmpty());

    Refuse(Packet::PASS_SYNC);
    const auto box = host->TakeBox();
    EXPECT_THAT(box.text, HasSubstr("season pass"));
    box.yes();
    Settle();
    EXPECT_THAT(codes, ElementsAre(REFUSED));
    // A refused sync hands its code to the caller and leaves the loaded pass as it was.
    EXPECT_EQ(Model().PassLevel(), 2);
}

} // namespace
} // namespace tw
