/*
 * Plays through what greets a player in the lobby: level-up rewards, the daily check-in, the festa
 * panel and help. Most scenes start at level 2 and gain one level, which brings the level-up
 * popup, then its reward, then attendance, and the taps have to follow that order. Refusals are
 * set up before the step that sends the request. Results are read from the texts on screen, the
 * packets sent and the player's stored step.
 */
#include "foundation/UtcTime.h"
#include "lobby/ProgressSteps.h"
#include "lobby/hub/MainUI.h"
#include "player/event/GameEventManager.h"
#include "player/user/UserData.h"
#include "ui/UIHooks.h"

namespace tw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;

void ReachLevelTwo(server::Arranger& account)
{
    account.ReachLevel(2);
}

TEST_F(Progression, LevelThreeBringsTheLevelUpAndThenAttendance)
{
    Arrive(ReachLevelTwo);
    // Noted before the level is gained, so the later sum covers both payments: 300 for the level
    // and 1000 for the first day.
    const int64_t gold = UserData::Instance().Gold();
    GainLevel();
    EXPECT_THAT(TextsIn("LevelUpPopup"), IsSupersetOf({"3", "31", "32"}));
    Tap("LevelUpPopup/backdrop");
    EXPECT_THAT(TextsIn("RewardPopup"), Contains("300"));
    // Attendance has to wait its turn until the level's reward has been taken.
    EXPECT_FALSE(IsShowing("AttendancePopup"));
    TakeReward();

    Back();
    EXPECT_TRUE(IsShowing("AttendancePopup/AttendanceReward[0]/rewardable"));
    TakeReward();
    EXPECT_EQ(FindAll("AttendancePopup/rewarded").size(), 1);
    EXPECT_EQ(UserData::Instance().Gold(), gold + 300 + 1000);
    Back();
    EXPECT_TRUE(MainUI::Instance()->IsTop());
    EXPECT_FALSE(IsShowing("MainUI/attendance/attendanceEventDot"));
}

TEST_F(Progression, OneTapOnCloseWhileTheDayIsStampedClosesTheCheckInOnceItIsPaid)
{
    Arrive(ReachLevelTwo);
    GainLevel();
    Tap("LevelUpPopup/backdrop");
    TakeReward();
    Back();
    // The close button is remembered: the popup stays while the day is being paid, then goes
    // without a second tap. The back key in the next test is treated differently.
    Tap("AttendancePopup/close");
    EXPECT_TRUE(IsShowing("AttendancePopup"));
    TakeReward();
    WaitUntilGone("AttendancePopup");
    EXPECT_EQ(GameEventManager::Instance().MyAttendanceEvent()->Step(), 1);
}

TEST_F(Progression, TheBackKeyWhileTheDayIsStampedIsRefusedAndNotKeptForThePayment)
{
    Arrive(ReachLevelTwo);
    GainLevel();
    Tap("LevelUpPopup/backdrop");
    TakeReward();
    Back();
    PressKey(Key::ESCAPE);
    EXPECT_TRUE(IsShowing("AttendancePopup"));
    TakeReward();
    // Gives a wrongly remembered key press time to close the popup before the check.
    Wait(1);
    EXPECT_TRUE(IsShowing("AttendancePopup"));
    Back();
    EXPECT_FALSE(IsShowing("AttendancePopup"));
}

TEST_F(Progression, ThePaidDaysCheckLeavesItsNameAndAmountsReadable)
{
    Arrive(ReachLevelTwo);
    GainLevel();
    ClosePopups();
    Tap("MainUI/attendance");
    const Rect check = Find<Widget>("AttendanceReward[0]/rewarded/check").CanvasBounds();
    // An empty rectangle would overlap nothing and let the checks below pass for no reason.
    ASSERT_FALSE(check.Empty());
    for (const char* label : {"AttendanceReward[0]/dayText", "AttendanceReward[0]/getAmount"})
        for (Node* node : FindAll(label)) {
            // The labels are centred across their cell; what is read is only as wide as its letters.
            Text& text = *node->Get<Text>();
            const Rect bounds = text.CanvasBounds();
            // Half the measured text width, laid out on both sides of the centre: 40 wide in a
            // cell from 0 to 100 gives letters from 30 to 70. The whole cell would report overlaps
            // with blank space.
            const float half = text.Measure(bounds.Size().x).x / 2;
            const Rect letters{{bounds.Center().x - half, bounds.min.y}, {bounds.Center().x + half, bounds.max.y}};
            EXPECT_TRUE(letters.Intersection(check).Empty()) << text.GetText();
        }
}

TEST_F(Progression, ARefusedLevelUpClosesWithoutAReward)
{
    Arrive(ReachLevelTwo);
    AnswerNext(Packet::LEVEL_UP_REWARD, {{"ret", 9}});
    GainLevel();
    Tap("LevelUpPopup/backdrop");
    EXPECT_FALSE(IsShowing("RewardPopup"));
    EXPECT_TRUE(MainUI::Instance()->IsTop());
}

TEST_F(Progression, ARefusedAttendanceClosesAndWaitsForThePlayerToTryAgain)
{
    Arrive(ReachLevelTwo);
    // Has to be set before the level is gained, because the check-in asks for its reward on its
    // own once it opens.
    AnswerNext(Packet::EVENT_REWARD, {{"ret", 9}});
    GainLevel();
    ClosePopups();
    // One request and no step gained: a refusal is not retried until the player opens attendance
    // again.
    EXPECT_EQ(Sent(Packet::EVENT_REWARD).size(), 1);
    EXPECT_EQ(GameEventManager::Instance().MyAttendanceEvent()->Step(), 0);

    Tap("MainUI/attendance");
    TakeReward();
    EXPECT_EQ(GameEventManager::Instance().MyAttendanceEvent()->Step(), 1);
}

TEST_F(Progression, AClaimThatPaysEarlierDaysTooShowsAndMarksEveryOne)
{
    Arrive(ReachLevelTwo);
    // The refusal leaves the first day unpaid, so after a day's skip and a new login a single
    // claim pays two days, and both must be marked.
    AnswerNext(Packet::EVENT_REWARD, {{"ret", 9}});
    GainLevel();
    ClosePopups();
    SkipTime(MILLIS_PER_DAY);
    Restart();
    WaitFor("RewardPopup");
    Wait(4);
    EXPECT_THAT(TextsIn("RewardPopup"), ElementsAre(testing::_, "1000", "20", "30", "3", testing::_));
    EXPECT_EQ(FindAll("AttendancePopup/rewarded").size(), 2);
}

TEST_F(Progression, ATapNamesAnAttendanceRewardAndASecondTapPutsTheNameAway)
{
    Arrive(ReachLevelTwo);
    GainLevel();
    ClosePopups();
    Tap("MainUI/attendance");
    Tap("AttendanceReward[1]/rewardList[1]");
    EXPECT_THAT(TextsIn("AttendancePopup/nameTag"), ElementsAre("Item: Bite Booster"));
    Tap("AttendanceReward[4]/rewardList");
    EXPECT_THAT(TextsIn("AttendancePopup/nameTag"), ElementsAre("Bait Pack (Legend)"));
    // Tapping the reward already named clears the tag, while the tap before it moved the name from
    // one reward to another.
    Tap("AttendanceReward[4]/rewardList");
    EXPECT_THAT(TextsIn("AttendancePopup/nameTag"), ElementsAre());
}

TEST_F(Progression, AFinishedFestaStepPaysItsPackAndTheNextStepWaitsForItsCatches)
{
    // Three catches finish the first step; the reload test below starts with two and reads 1 more
    // to catch.
    Arrive([](server::Arranger& account) { CountFestaCatches(account, 3); });
    EXPECT_FALSE(IsShowing("MainUI/festa"));
    ShowRivalFestaPanel();
    EXPECT_FLOAT_EQ(Find<Widget>("rivalFesta/thumbTras").AnchoredPosition().x, 190);
    Tap("rivalFesta/reward");
    TakeReward();
    EXPECT_TRUE(IsShowing("CardpackOpenPopup"));
    StackManager::Peek()->CloseAtOnce();

    EXPECT_THAT(TextsIn("rivalFesta"), IsSupersetOf({"Step 2", "5 more to catch"}));
    // The second step lacks its catches, so this tap must send nothing and the count of requests
    // stays at one.
    Tap("rivalFesta/reward");
    ASSERT_EQ(Sent(Packet::EVENT_REWARD).size(), 1);
    EXPECT_EQ(Sent(Packet::EVENT_REWARD)[0].Get<int>("eventStep"), 1);
}

TEST_F(Progression, TheFestaPanelReloadsWhenTheWeekEndsUnderIt)
{
    Arrive([](server::Arranger& account) { CountFestaCatches(account, 2); });
    ShowRivalFestaPanel();
    EXPECT_THAT(TextsIn("rivalFesta"), Contains("1 more to catch"));
    // Moves the clock by exactly the time left until the festa ends, with the panel still open.
    // The count must then start over at three.
    SkipTime(GameEventManager::Instance().MyFishingFestaEvent()->EndTime() - UtcTime::NowMillis());
    Wait(1.5f);
    EXPECT_THAT(TextsIn("rivalFesta"), Contains("3 more to catch"));
}

TEST_F(Progression, HelpShowsItsMenusPageAndTheChampionshipsStaysAMoment)
{
    Arrive();
    // Nothing opens for this menu, so the lobby must remain on top.
    UIHooks::Current().openHelp(MenuID::STORE);
    EXPECT_TRUE(MainUI::Instance()->IsTop());

    Tap("QuickMainQuest/quest");
    Tap("MainQuestPopup/help");
    EXPECT_EQ(TextOf("UIManualPopup"), "Main quests");
    ClosePopups();

    UIHooks::Current().openHelp(MenuID::CHAMP);
    // Comes too early to close the page; the same key works after a second's wait.
    Back();
    EXPECT_EQ(TextOf("UIManualPopup"), "Championship");
    Wait(1);
    Back();
    EXPECT_FALSE(IsShowing("UIManualPopup"));
}

} // namespace
} // namespace tw
