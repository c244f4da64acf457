/*
 * Plays through the star, mission and progress screens of a fishery and compares what they show
 * with the player data and with the packets sent. SetUp gives fish 2 its stars before the lobby
 * opens; tests that need another state edit the account on the server side and then restart,
 * because the running client does not see such an edit. Open reaches a screen through the lobby's
 * folding menu, and Claim takes a reward and clears its popup away.
 */
#include "core/Format.h"
#include "data/StageManager.h"
#include "engine/ui/Button.h"
#include "fishery/stars/FishMissionPopup.h"
#include "fishery/stars/FishStarListItem.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "server/account/Baits.h"
#include "support/Play.h"

namespace tw {

namespace {

class Stars : public Play {
protected:
    /// The Sergeant Major has ten stars, and its first mission step is done.
    void SetUp() override
    {
        StartInLobby([](server::Arranger& account) {
            account.SkipTutorial();
            account.LandFish(2, 3);
            account.LandFish(2, 1);
            account.Give(SortID::BAIT, 1, 101);
        });
        ClosePopups();
    }

    // The goal's button lies in a menu that the fold button both opens and closes, so it is tapped
    // only if the menu is hidden or its x scale is below 1. The visibility check comes first, so
    // that WaitFor is not asked for a hidden menu.
    static void Open(const std::string& goal)
    {
        if (!IsShowing("MainUI/unfolded") || WaitFor("MainUI/unfolded").LocalScale().x < 1) Tap("MainUI/fold");
        Tap("MainUI/" + goal);
    }

    // The reward popup has to be confirmed before the next tap, or it would cover the screen; the
    // second of waiting lets it arrive.
    static void Claim(std::string_view path)
    {
        Tap(path);
        Wait(1);
        Tap("RewardPopup/ok");
    }
};

} // namespace

TEST_F(Stars, EveryStarAndLevelRewardIsPaidOnceAndThenTheDotClears)
{
    Open("stars");
    // Twenty fish with ten stars each make the total of 200.
    EXPECT_EQ(TextOf("FisheryStarUI/starCountText"), "10/200");
    EXPECT_EQ(TextOf("FishStarListItem[0]/nameText"), Inventory::Instance().GetBaitByFishID(2)->Name());

    const int64_t jewels = UserData::Instance().Jewel();
    // The same box pays the steps at 2, 6 and 10 stars one after the other, and the packet names
    // the step that was claimed.
    for (const int stars : {2, 6, 10}) {
        Claim("FishStarListItem[0]/box");
        EXPECT_EQ(Sent(Packet::FISH_STAR_REWARD).back().Get<int>("starCnt"), stars);
    }
    // Checked before the level rewards are claimed, so that the 40 jewels come from the star steps
    // alone.
    EXPECT_EQ(UserData::Instance().Jewel(), jewels + 10 + 30);
    // With the last step paid, a further tap opens the details instead of claiming.
    Tap("FishStarListItem[0]/box");
    EXPECT_TRUE(IsShowing("FishStarListItem[0]/detailRewardBox"));

    // Rows count from 0, so at level n the rows 0 to n-1 can be claimed and row n is the first one
    // out of reach. Tapping that row must leave the number of packets at n.
    const int level = Inventory::Instance().GetFisheryBaitOnFishery(100)->Level();
    for (int i = 0; i < level; ++i) Claim(Format("FisheryLevelListItem[{0}]/claim", i));
    Tap(Format("FisheryLevelListItem[{0}]/claim", level));
    EXPECT_EQ(Sent(Packet::FISHERY_LEVEL_REWARD).size(), size_t(level));
    Back();
    // The button is checked first, since its dot would also be missing if the menu were folded.
    EXPECT_TRUE(IsShowing("MainUI/stars"));
    EXPECT_FALSE(IsShowing("MainUI/stars/redDot"));

    // A new login shows that the paid steps are kept by the server and not just by the running
    // client.
    Restart();
    ClosePopups();
    Open("stars");
    EXPECT_TRUE(IsShowing("FishStarListItem/completeGO"));
    EXPECT_FALSE(IsShowing("FisheryStarUI/page/redDot"));
}

TEST_F(Stars, AStarStepIsOfferedOnlyOnceTheBestCatchHasReachedIt)
{
    // The steps are at 2, 6 and 10 stars. Fish 3 has 7 stars and was paid for 2, so 6 is on offer;
    // fish 4 with 5 stars falls one short of 6; fish 5 has been paid for all three.
    const struct {
        uint16_t fishID;
        uint8_t bestStar;
        std::vector<uint8_t> taken;
        bool offered;
        bool complete;
    } cases[]{
        {3, 7, {2}, true, false},
        {4, 5, {2}, false, false},
        {5, 10, {2, 6, 10}, false, true},
    };
    Account().Edit([&](server::Account& account) {
        for (const auto& fish : cases) {
            server::Bait& bait =
                server::EditBait(account, server::FindBaitRowOfFish(account.tables, fish.fishID)->BaitID);
            bait.bestStar = fish.bestStar;
            bait.paidStars = fish.taken;
        }
    });
    Restart();
    ClosePopups();
    Open("stars");

    // Finds the row by its fish, so that the cases do not depend on the list's order. ADD_FAILURE
    // does not leave the function, hence the empty path returned for a fish without a row.
    const auto rowOf = [](uint16_t fishID) {
        const auto rows = FindAll("FishStarListItem");
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i]->Get<FishStarListItem>()->FishID() == fishID) return Format("FishStarListItem[{0}]", i);
        ADD_FAILURE() << "no row for fish " << fishID;
        return std::string();
    };
    for (const auto& fish : cases) {
        const std::string row = rowOf(fish.fishID);
        EXPECT_EQ(IsShowing(row + "/redDot"), fish.offered) << fish.fishID;
        EXPECT_EQ(IsShowing(row + "/completeGO"), fish.complete) << fish.fishID;

        // Sent keeps the packets of earlier cases, so each case compares with the count before its
        // own tap.
        const size_t sent = Sent(Packet::FISH_STAR_REWARD).size();
        Tap(row + "/box");
        if (fish.offered) {
            // An assertion that stops the test is needed here, because back() below requires at
            // least one packet.
            ASSERT_EQ(Sent(Packet::FISH_STAR_REWARD).size(), sent + 1) << fish.fishID;
            EXPECT_EQ(Sent(Packet::FISH_STAR_REWARD).back().Get<int>("starCnt"), 6);
            Wait(1);
            Tap("RewardPopup/ok");
        } else {
            EXPECT_EQ(Sent(Packet::FISH_STAR_REWARD).size(), sent) << fish.fishID;
            EXPECT_TRUE(IsShowing(row + "/detailRewardBox")) << fish.fishID;
        }
    }
}

TEST_F(Stars, ARebuiltScreenRepeatsNothingAndShowsALargeRewardInFull)
{
    Open("stars");
    // Opening the menu again while it is showing must replace its rows and not add a second set to
    // them.
    const size_t levels = FindAll("FisheryLevelListItem").size();
    OpenMenu(MenuID::FISHERYSTAR, "100");
    EXPECT_EQ(FindAll("FisheryLevelListItem").size(), levels);
    EXPECT_EQ(FindAll("FishStarListItem").size(), 20u);

    // The first claim is refused and the second is paid. The row therefore has to stay claimable
    // after the refusal, or the second answer would find no request.
    AnswerNext(Packet::FISHERY_LEVEL_REWARD, {{"ret", 2}});
    Tap("FisheryLevelListItem[0]/claim");
    // 70000 does not fit into 16 bits: cut to that width it would show as 4464.
    AnswerNext(Packet::FISHERY_LEVEL_REWARD, {{"ret", 1}, {"rewardID", 1}, {"rewardVal", 70000}});
    Tap("FisheryLevelListItem[0]/claim");
    WaitFor("RewardPopup/=70000");
}

TEST_F(Stars, TheFisheryPanelIsHeadedByTheFisheryAndAFishByItsBait)
{
    Open("stars");
    const std::string fisheryBait = Inventory::Instance().GetFisheryBaitOnFishery(100)->Name();
    EXPECT_THAT(TextsIn("FisheryStarUI/DetailBaitListItem"),
                testing::AllOf(testing::Contains("Coral Bay"), testing::Not(testing::Contains(fisheryBait))));

    // The same panel now serves the fish, so the fishery's name must leave it.
    Tap("FishStarListItem[0]/nameText");
    const std::string fishBait = Inventory::Instance().GetBaitByFishID(2)->Name();
    EXPECT_THAT(TextsIn("FisheryStarUI/DetailBaitListItem"),
                testing::AllOf(testing::Contains(fishBait), testing::Not(testing::Contains("Coral Bay"))));
}

TEST_F(Stars, GoFishingEquipsTheBaitInView)
{
    Open("stars");
    Tap("FishStarListItem[0]/nameText");
    Tap("FisheryStarUI/goFishing");
    // The equipped bait is read once the screen has gone, which gives the equip request time to
    // finish.
    WaitUntilGone("FisheryStarUI");
    EXPECT_EQ(Inventory::Instance().EquippedBait()->FishID(), 2);
}

TEST_F(Stars, AMissionStepIsClaimedAndLeadsToTheNext)
{
    Open("missions");
    // Refreshing a list that is already filled must leave it at 20 rows, one for each fish.
    Find<FishMissionInfo>("FishMissionInfo").RefreshMission();
    EXPECT_EQ(FindAll("FishMissionListItem").size(), 20u);
    EXPECT_TRUE(IsShowing("FishMissionListItem[1]/disabledGO"));

    const int64_t gold = UserData::Instance().Gold();
    Claim("FishMissionListItem[0]/claim");
    EXPECT_EQ(UserData::Instance().Gold(), gold + 100);
    EXPECT_EQ(TextOf("FishMissionListItem[0]/targetStepText"), "Target 2");
    while (IsShowing("FishMissionListItem[0]/claim")) Claim("FishMissionListItem[0]/claim");
    // The loop above has claimed each step that was ready, and the dot goes out with the last of
    // them.
    EXPECT_FALSE(IsShowing("MainUI/missions/redDot"));

    Tap("FishMissionListItem[0]/goFishing");
    WaitUntilGone("FishMissionPopup");
    EXPECT_EQ(Inventory::Instance().EquippedBait()->FishID(), 2);
}

TEST_F(Stars, AProgressCardSumsUpItsFisheryAndRefusesALockedOne)
{
    OpenMenu(MenuID::MYINFO, "PROGRESS");
    Tap("FisheryProgressListItem[0]/detail");
    // Each figure has to appear exactly once. The first mission step is done but not yet claimed,
    // so the mission count is still 0/200.
    for (const char* figure : {"10/200", "1/20", "0/200"})
        EXPECT_EQ(std::ranges::count(TextsIn("FisheryProgressListItem[0]/figures"), figure), 1) << figure;

    EXPECT_FALSE(Find<Pressable>("FisheryProgressListItem[0]/go").Dimmed());
    // A dimmed button still takes the tap: it answers with the reason and leaves the player at
    // fishery 100.
    EXPECT_TRUE(Find<Pressable>("FisheryProgressListItem[1]/go").Dimmed());
    Tap("FisheryProgressListItem[1]/go");
    WaitFor("Toasts/=This fishery is not open yet.");
    EXPECT_EQ(StageManager::Instance().CurrentFisheryID(), 100);
}

TEST_F(Stars, AProgressCardCountsTheMissionStepsAndMainQuestsThatAreDone)
{
    // All ten steps paid, two paid with the third under way, and two paid with the third ready to claim.
    Account().Edit([](server::Account& account) {
        const auto mission = [&](uint16_t fishID, uint8_t paid, int32_t bestPoint) {
            server::Bait& bait = server::EditBait(account, server::FindBaitRowOfFish(account.tables, fishID)->BaitID);
            bait.paidMissions = paid;
            bait.missionPoint = bestPoint;
        };
        mission(2, 10, 0);
        mission(3, 2, 0);
        mission(4, 2, 1'000'000);
    });
    Account().SetMainQuest(1004);
    Restart();
    ClosePopups();

    OpenMenu(MenuID::MYINFO, "PROGRESS");
    Tap("FisheryProgressListItem[0]/detail");
    // Just the paid steps count, 10 + 2 + 2 = 14, although fish 4 has the points for its third.
    // With main quest 1004 under way, the three before it are done.
    for (const char* figure : {"14/200", "3/55"})
        EXPECT_EQ(std::ranges::count(TextsIn("FisheryProgressListItem[0]/figures"), figure), 1) << figure;
}

} // namespace tw
