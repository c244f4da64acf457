/*
 * Runs the event model against served lists and progress records. A list sync asks for the
 * progress of its events by itself, so a test serves the progress reply before it calls Sync, or
 * feeds single records through TakeProgress afterwards. End times are set relative to a clock that
 * the tests move by hand.
 */
#include "player/PlayerTest.h"
#include "player/event/GameEventManager.h"
#include "player/user/UserData.h"

namespace tw {
namespace {

using namespace testing;
using enum GameEventID;
using enum GameEventStatus;

class GameEvents : public PlayerTest {
protected:
    static GameEventManager& Model() { return GameEventManager::Instance(); }

    void Sync(std::vector<GameEventManager::GameEventData> list)
    {
        Serve(Packet::EVENT_LIST, {{"eventList", list}});
        Model().SyncGameEvent(NoteCode());
        Settle();
    }

    void TakeProgress(const GameEventForSerialize& progress, int ret = Ret::SUCCESS)
    {
        Serve(Packet::EVENT_PROGRESS, progress, ret);
        Model().SyncMyGameEvent(progress.eventID, {});
        Settle();
    }

    // Read once per test, so end times built from it stay put when Pass moves the clock.
    const int64_t now = Clock().now;
};

TEST_F(GameEvents, TheStatusFollowsProgressTablesAndClock)
{
    Sync({{ATTENDANCE, now + 1000}, {FISHING_FESTA, now + 1000}});
    // The attendance table has three rewards: 2 with 3 is DONE, 2 with 2 is still ING, and 3 has
    // used up the table. The festa table has one step with a target of 10, so 9 is ING, 10 is DONE
    // and step 2 is OVER. Both ends of the festa's window belong to it: from now to now counts,
    // while a start at now + 1 or an end at now - 1 gives WAIT.
    const std::pair<GameEventForSerialize, GameEventStatus> cases[]{
        {{ATTENDANCE, 2, 2}, ING},
        {{ATTENDANCE, 2, 3}, DONE},
        {{ATTENDANCE, 1, 0}, ING},
        {{ATTENDANCE, 3, 1}, OVER},
        {{FISHING_FESTA, 1, 9, now, now}, ING},
        {{FISHING_FESTA, 1, 10, now, now}, DONE},
        {{FISHING_FESTA, 1, 10, now + 1, now + 2}, WAIT},
        {{FISHING_FESTA, 1, 10, now - 2, now - 1}, WAIT},
        {{FISHING_FESTA, 2, 10, now, now}, OVER},
    };
    for (const auto& [progress, status] : cases) {
        TakeProgress(progress);
        EXPECT_EQ(progress.eventID == ATTENDANCE ? Model().MyAttendanceEvent()->EventStatus()
                                                 : Model().MyFishingFestaEvent()->EventStatus(),
                  status)
            << Json(progress).Dump();
    }
}

TEST_F(GameEvents, AnEndedFestaIsNotAskedAboutButAnEndedAttendanceStaysOver)
{
    Sync({{FISHING_FESTA, now - 1}});
    Serve(Packet::EVENT_PROGRESS, GameEventForSerialize{ATTENDANCE, 0, 1});
    Sync({{ATTENDANCE, now - 1}, {FISHING_FESTA, now - 1}});
    EXPECT_THAT(codes, ElementsAre(Ret::SUCCESS, Ret::SUCCESS));
    // Neither list led to a request for the ended festa, yet both syncs called back.
    EXPECT_THAT(Sent(Packet::EVENT_PROGRESS), ElementsAre(R"({"eventID":1})"));
    EXPECT_EQ(Model().MyAttendanceEvent()->EventStatus(), OVER);
}

TEST_F(GameEvents, ARecordGoesWhenItsEventEndsOrTheServerClosesIt)
{
    std::vector<GameEventID> ended;
    Model().OnEventEnded.Connect([&](GameEventID id) { ended.push_back(id); });
    // The reply goes to the progress request of either event. Its code 2 does not reach the
    // caller, who gets the code of the list.
    Serve(Packet::EVENT_PROGRESS, GameEventForSerialize{FISHING_FESTA}, 2);
    Sync({{ATTENDANCE, now + 1000}, {FISHING_FESTA, now + 9000}});
    EXPECT_THAT(codes, ElementsAre(Ret::SUCCESS));

    TakeProgress({ATTENDANCE, 0, 1});
    TakeProgress({FISHING_FESTA, 1});
    TakeProgress({FISHING_FESTA}, 2);
    EXPECT_FALSE(Model().MyFishingFestaEvent());
    EXPECT_TRUE(Model().CheckAttendanceEventShow());
    // The clock lands exactly on the end time of the attendance, which already ends it. The
    // festa's record went through code 2 before, and that is not announced as an end.
    Pass(1000);
    EXPECT_FALSE(Model().MyAttendanceEvent());
    EXPECT_THAT(ended, ElementsAre(ATTENDANCE));
}

TEST_F(GameEvents, ARefusalOfTheListOrOfAProgressPutsBackWhatWasHeld)
{
    Serve(Packet::EVENT_PROGRESS, GameEventForSerialize{ATTENDANCE, 0, 1});
    Sync({{ATTENDANCE, now + 1000}});
    // This list is accepted and moves the end time, but the progress request that follows is
    // refused in the first round. The earlier list therefore has to come back along with the
    // record.
    Serve(Packet::EVENT_LIST, R"({"eventList": [{"eventID": 1, "endTime": 5}]})");
    for (const Endpoint refused : {Packet::EVENT_PROGRESS, Packet::EVENT_LIST}) {
        Refuse(refused);
        Model().SyncGameEvent(NoteCode());
        Settle();
        EXPECT_TRUE(ShowsOnly("networkerror"));
        EXPECT_TRUE(Model().CheckAttendanceEventShow());
    }
    // The one code is from the opening Sync; neither refusal calls back.
    EXPECT_THAT(codes, SizeIs(1));
}

TEST_F(GameEvents, TheMiniGamePaysA64BitBalanceAndBlocksItsSlot)
{
    // The earliest slot time is the second one, so the slot opens after 300 and not after 900 or
    // 600.
    Serve(Packet::MINIGAME_REWARD, {{"userGold", 5'000'000'000},
                                    {"SlotAbleTime1", now + 900},
                                    {"SlotAbleTime2", now + 300},
                                    {"SlotAbleTime3", now + 600}});
    Model().SyncRecyclingGmae(2, 75, NoteCode());
    EXPECT_THAT(Sent(Packet::MINIGAME_REWARD), ElementsAre(R"({"getIDX":2,"getGold":75})"));
    Refuse(Packet::MINIGAME_REWARD);
    Model().SyncRecyclingGmae(NoteCode());
    Settle();

    EXPECT_THAT(codes, ElementsAre(Ret::SUCCESS, REFUSED));
    EXPECT_EQ(UserData::Instance().Gold(), 5'000'000'000);
    EXPECT_FALSE(Model().CheckRecyclingGameSlot());
    Pass(300);
    EXPECT_TRUE(Model().CheckRecyclingGameSlot());
}

} // namespace
} // namespace tw
