/*
 * Follows main and daily quests from a served list through counting, completion and the change of
 * day. Each test starts after one full sync: main quest 1001 is open, daily quest 1 stands at 2 of
 * 3, and daily quest 2 has its reward taken. Steps reported to the server are checked as request
 * texts.
 */
#include "player/quest/Quest.h"

#include "data/GameManager.h"
#include "player/PlayerTest.h"

namespace tw {
namespace {

using namespace testing;
using enum QuestState;
using enum QuestTypeID;

class Quests : public PlayerTest {
protected:
    static constexpr int64_t DAY_LEFT = 1000;

    Quests()
    {
        ServeQuests(R"({"questMain": [{"mainQuestID": 1001, "FisheryID": 100, "questState": 1},
                                      {"mainQuestID": 2001, "FisheryID": 200, "qCnt": 2}],
                        "questDaily": [{"dailyQuestID": 2, "questCount": 2}],
                        "qDailyInfo": [{"dailyQuestID": 1, "qCnt": 2}, {"dailyQuestID": 2, "qCnt": 2}]})");
        Model().SyncMyQuest({});
        Settle();
    }

    // The end of the day is counted from the present clock, so a list served after Pass begins a
    // full new day.
    void ServeQuests(const char* lists)
    {
        Json reply = Json::Parse(lists);
        reply["dailyQuestLimitTime"] = Clock().now + DAY_LEFT;
        Serve(Packet::QUEST_SYNC, reply);
    }

    static Quest& Model() { return Quest::Instance(); }
};

TEST_F(Quests, AMainQuestIsDoneAtExactlyOneAnnouncedOnceAndFollowedByTheNext)
{
    // Quest 2001 has a count of 2 and is still ING, because a main quest is done at exactly 1.
    EXPECT_EQ(Model().MainQuestOnFishery(200)->State(), ING);
    EXPECT_EQ(Model().GetFisheryLockStatus(300), FisheryStatus::LOCKED);
    // Completing a quest that is not done has no effect, as the update after it shows.
    Model().CompleteQuestMain(1001);
    EXPECT_TRUE(Model().UpdateQuestMain(1001, 1));
    EXPECT_FALSE(Model().UpdateQuestMain(1001, 1));
    EXPECT_THAT(Sent(Packet::MAIN_QUEST_PROGRESS), ElementsAre(R"({"mainQuestID":1001,"qCnt":1})"));

    EXPECT_TRUE(Model().CheckQuestShow());
    GameManager::SetGameMode(GameMode::RIVAL);
    EXPECT_FALSE(Model().CheckQuestShow());
    GameManager::SetGameMode(GameMode::PVE);
    Model().CurrentMainQuest()->SetShowState(DONE);
    EXPECT_FALSE(Model().CheckQuestShow());

    // The next quest is 1002, whose row of type 1000 counts as OVER from the start.
    Model().CompleteQuestMain(1001);
    EXPECT_EQ(Model().CurrentMainQuestID(), 1002);
    EXPECT_EQ(Model().CurrentMainQuestState(), OVER);
    EXPECT_TRUE(Model().CurrentMainQuestOver());
}

TEST_F(Quests, ADailyQuestCountsToItsTargetAndItsRewardCountsForTheLastOne)
{
    std::vector<bool> alarms;
    Model().OnDailyQuestAlarm.Connect([&](bool waits) { alarms.push_back(waits); });
    EXPECT_EQ(Model().DailyQuestState(2), OVER);
    EXPECT_FALSE(Model().UpdateQuestDaily(DAILY_SELLFISH));
    EXPECT_FLOAT_EQ(Model().GetDailyQuestProgressRatio(1), 2.0f / 3);
    // The target of quest 3 is 0, which must give a ratio of 0 and not a division by zero.
    EXPECT_EQ(Model().GetDailyQuestProgressRatio(3), 0);

    // This step takes quest 1 from 2 to its target of 3, and a further one is refused. Its reward
    // and that of quest 2 then make 2 for quest 8, which is its target. The alarm rises for quest
    // 1, again for quest 8, and falls once both are taken.
    EXPECT_TRUE(Model().UpdateQuestDaily(DAILY_CATCHFISH_COMMON));
    EXPECT_FALSE(Model().UpdateQuestDaily(DAILY_CATCHFISH_COMMON));
    Model().CompleteQuestDaily(1);
    Model().CompleteQuestDaily(8);
    EXPECT_THAT(Sent(Packet::DAILY_QUEST_PROGRESS),
                ElementsAre(R"({"dailyQuestID":1,"qCnt":3})", R"({"dailyQuestID":8,"qCnt":2})"));
    EXPECT_THAT(alarms, ElementsAre(true, true, false));
}

TEST_F(Quests, TheFirstStepOfANewDayIsCountedAfterASyncAndReported)
{
    // The day is over as soon as the clock reaches the limit. The step returns false because it
    // first waits for a sync; then it counts from 0, so the progress is 1 and not 3.
    Pass(DAY_LEFT);
    ServeQuests("{}");
    EXPECT_FALSE(Model().UpdateQuestDaily(DAILY_CATCHFISH_COMMON));
    EXPECT_THAT(Sent(Packet::DAILY_QUEST_PROGRESS), ElementsAre(R"({"dailyQuestID":1,"qCnt":1})"));
    EXPECT_EQ(Model().GetQuestDailyProgress(1), 1);
    EXPECT_EQ(Model().DailyQuestState(2), ING);
    EXPECT_THAT(Model().MyQuestMain(), SizeIs(2));
}

TEST_F(Quests, ARefusalKeepsTheListsAndOnlyTheDailySyncPassesItOn)
{
    Refuse(Packet::QUEST_SYNC);
    // These two show the box and do not call back, so the daily sync below leaves the only code.
    for (const auto sync : {&Quest::SyncMyQuest, &Quest::SyncMyQuestMain}) {
        (Model().*sync)(NoteCode());
        Settle();
        EXPECT_TRUE(ShowsOnly("networkerror"));
    }
    Model().SyncMyQuestDaily(NoteCode());
    Settle();
    EXPECT_THAT(codes, ElementsAre(REFUSED));
    EXPECT_THAT(host->boxes, IsEmpty());
    EXPECT_EQ(Model().CurrentMainQuestID(), 1001);
    EXPECT_EQ(Model().GetQuestDailyProgress(1), 2);
}

TEST_F(Quests, ACallbackMayBeginTheNextSync)
{
    // The second sync starts inside the callback of the first, so the first must have finished its
    // own bookkeeping by then or the code would not arrive.
    Model().SyncMyQuestMain([this](const Reply&) { Model().SyncMyQuestDaily(NoteCode()); });
    Settle();
    EXPECT_THAT(codes, ElementsAre(Ret::SUCCESS));
}

} // namespace
} // namespace tw
