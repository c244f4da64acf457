/*
 * Follows main and daily quests from their popup through claim, refusal and reward. Progression's
 * helpers keep the server and the game in step, and some tests change the server alone to set the
 * two apart and see which one wins. Others count the packets sent, to show that a claim or an
 * equip is requested just as often as it should be. The daily tests also move the clock across the
 * day boundary.
 */
#include "data/GameManager.h"
#include "driver/Angler.h"
#include "foundation/UtcTime.h"
#include "lobby/ProgressSteps.h"
#include "lobby/hub/MainUI.h"
#include "net/NetworkManager.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "player/user/UserData.h"

namespace tw {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::UnorderedElementsAre;

// Keeps the order in which the rows are found, as the tests of sorting depend on it. Tests that
// care just for membership compare without order.
std::vector<std::string> DailyRows()
{
    std::vector<std::string> names;
    for (const Node* row : Driver::FindAll("DailyQuestListItem")) names.push_back(row->Name());
    return names;
}

TEST_F(Progression, TheQuestPopupStatesEachKindOfGoal)
{
    // One quest for each kind of goal: points, stars and gear. The points text may appear for 1002
    // alone and the stars for 1012 alone.
    const std::pair<uint16_t, std::vector<std::string>> cases[]{
        {1002, {"Stage 2", "1. Coral Bay", "Any Common fish", "250", "Go fishing"}},
        {1012, {"Blue Tang", "Catch the Blue Tang with 3+ stars at Coral Bay", "3"}},
        {1010, {"Rod", "Upgrade a rod of Coral Bay to level 2", "Level 2", "Go"}},
    };
    Arrive();
    for (const auto& [quest, texts] : cases) {
        SetMainQuest(quest);
        Tap("QuickMainQuest/quest");
        EXPECT_THAT(TextsIn("MainQuestPopup"), IsSupersetOf(texts));
        EXPECT_EQ(IsShowing("MainQuestPopup/pointText"), quest == 1002);
        EXPECT_EQ(IsShowing("MainQuestPopup/starsGO"), quest == 1012);
        Back();
    }
    // Closing an unfinished quest must not ask the server for its reward.
    EXPECT_THAT(Sent(Packet::MAIN_QUEST_REWARD), testing::IsEmpty());
}

TEST_F(Progression, ClosingAFinishedQuestPaysItOnceAndTheNextAppears)
{
    Arrive();
    const int64_t gold = UserData::Instance().Gold();
    SetMainQuest(1001, true);
    // The second press follows at once, while the first may still be claiming, and must not lead
    // to a second request or a second payment.
    PressKey(Key::ESCAPE);
    PressKey(Key::ESCAPE);
    WaitFor("RewardPopup");
    EXPECT_FALSE(MainUI::Instance()->IsTop());
    TakeReward();

    EXPECT_TRUE(MainUI::Instance()->IsTop());
    EXPECT_EQ(Sent(Packet::MAIN_QUEST_REWARD).size(), 1);
    EXPECT_EQ(UserData::Instance().Gold(), gold + 200);
    Tap("QuickMainQuest/quest");
    EXPECT_THAT(TextsIn("MainQuestPopup"), Contains("Stage 2"));
}

TEST_F(Progression, AQuestsGearEntersTheInventoryUnlessItWasPaidBefore)
{
    Arrive();
    const Inventory& inventory = Inventory::Instance();
    SetMainQuest(1046, true);
    Tap("MainQuestPopup/claim");
    TakeReward();
    // The reply names the line that was granted, so the test can look for that very one in the
    // inventory.
    const auto claim = std::ranges::find(exchanges, Packet::MAIN_QUEST_REWARD, &Exchange::endpoint);
    EXPECT_TRUE(inventory.GetLine(claim->reply.Get<uint64_t>("lineIDX")));

    const size_t rods = inventory.MyRods().size();
    SetMainQuest(1024, true);
    // The game still holds 1024 as done while the server has already moved on to 1025. The claim
    // must then add no rod, and the game has to catch up with the server.
    Account().SetMainQuest(1025);
    Tap("MainQuestPopup/claim");
    TakeReward();
    EXPECT_EQ(inventory.MyRods().size(), rods);
    EXPECT_EQ(Quest::Instance().CurrentMainQuestID(), 1025);
}

TEST_F(Progression, ARefusedQuestClaimHandsBackToTheLobby)
{
    Arrive();
    SetMainQuest(1001, true);
    // A plain refusal leaves the quest finished and unpaid, and the lobby takes over again.
    AnswerNext(Packet::MAIN_QUEST_REWARD, {{"ret", 9}});
    Tap("MainQuestPopup/claim");
    EXPECT_TRUE(MainUI::Instance()->IsTop());
    EXPECT_EQ(Quest::Instance().CurrentMainQuestState(), QuestState::DONE);

    SetMainQuest(1003, true);
    // Here the server stands at an earlier quest than the game. The claim cannot be paid, and the
    // game must take over 1002 from the server.
    Account().SetMainQuest(1002);
    Tap("MainQuestPopup/claim");
    EXPECT_TRUE(MainUI::Instance()->IsTop());
    EXPECT_EQ(Quest::Instance().CurrentMainQuestID(), 1002);
}

TEST_F(Progression, AQuestThatTheServerKeepsRefusingIsNotRaisedAgain)
{
    Arrive();
    SetMainQuest(1001, true);
    AnswerNext(Packet::MAIN_QUEST_REWARD, {{"ret", 3}});
    // Closing the popup sends the claim. If the lobby raised the quest again after the refusal,
    // the player would be caught in a loop, so it has to stay on top.
    Back();
    EXPECT_TRUE(MainUI::Instance()->IsTop());

    // The refusal must not block the quest for good: the card can still claim it once the server
    // agrees.
    Tap("QuickMainQuest/claim");
    TakeReward();
    EXPECT_EQ(Quest::Instance().CurrentMainQuestID(), 1002);
}

TEST_F(Progression, AGearQuestThatWasDoneIsPaidAfterItsGearHasGone)
{
    Arrive();
    // This quest asks for a rod at level 2, and no step here provides one. Its finished state has
    // to be enough for the payment.
    SetMainQuest(1010, true);
    Tap("MainQuestPopup/claim");
    TakeReward();
    EXPECT_EQ(Quest::Instance().CurrentMainQuestID(), 1011);
}

TEST_F(Progression, AQuestsShortcutLeadsToItsScreenAndBackLeadsToWhereItWasPressed)
{
    const std::pair<uint16_t, std::string> cases[]{
        {1007, "FisheryStarUI"}, {1010, "GearUI/rodGrid"}, {1013, "GearUI/lineGrid"}};
    Arrive();
    for (const auto& [quest, screen] : cases) {
        SetMainQuest(quest);
        Tap("QuickMainQuest/quest");
        Tap("MainQuestPopup/shortcut");
        WaitFor(screen);
        Back();
        EXPECT_TRUE(MainUI::Instance()->IsTop()) << screen;
    }

    Tap("MainUI/fold");
    Tap("MainUI/daily");
    Tap("DailyQuestPopup/007/shortcut");
    WaitFor("StoreUI/40111");
    // Back from the store must return to the daily popup and not to the lobby, because the next
    // tap expects it open.
    Back();
    Tap("DailyQuestPopup/005/shortcut");
    // The shortcut of row 005 ends in the lobby, so the daily popup has to be opened again for the
    // last case.
    EXPECT_TRUE(MainUI::Instance()->IsTop());
    Tap("MainUI/daily");
    Tap("DailyQuestPopup/001/goFishing");
    EXPECT_TRUE(MainUI::Instance()->IsTop());
}

TEST_F(Progression, GoFishingEquipsTheQuestsBaitOnlyWhenItIsNotOnTheHook)
{
    Arrive([](server::Arranger& account) {
        account.Give(SortID::BAIT, 1, 105);
        account.SetMainQuest(1004);
    });
    // The first round puts bait 105, which is meant for fish 6, on the hook. In the second it is
    // already there, so the count of equip requests stays at one.
    for (int press = 0; press < 2; ++press) {
        Tap("QuickMainQuest/quest");
        Tap("MainQuestPopup/goFishing");
        EXPECT_FALSE(IsShowing("MainQuestPopup"));
        EXPECT_EQ(Inventory::Instance().EquippedBait()->FishID(), 6);
        EXPECT_EQ(Sent(Packet::EQUIP_GEAR).size(), 1);
    }
}

TEST_F(Progression, DailiesAskOnlyForFishThatBiteAtThePlayersLevel)
{
    Arrive([](server::Arranger& account) { account.ReachLevel(2); });
    Tap("MainUI/fold");
    Tap("MainUI/daily");
    // Rows 003 and 004 are missing at level 2, and at level 13 all eight are there.
    EXPECT_THAT(DailyRows(), UnorderedElementsAre("001", "002", "005", "006", "007", "008"));

    Account().ReachLevel(13);
    Restart();
    ClosePopups();
    Tap("MainUI/fold");
    Tap("MainUI/daily");
    EXPECT_THAT(DailyRows(), UnorderedElementsAre("001", "002", "003", "004", "005", "006", "007", "008"));
}

TEST_F(Progression, ADailyQuestIsGivenTheSameDayAsItsLevelComes)
{
    Arrive([](server::Arranger& account) { account.ReachLevel(6); });
    Account().ReachLevel(7);
    // Brings the new level in without a restart, so the quest must be added while the lobby is
    // running.
    NetworkManager::Instance()->SendOnlyHeader(Packet::ENERGY_SYNC, [](const Reply& reply) {
        UserData::Instance().SetGameInfo(reply.json.As<UserData::GameInfo>(), UserData::GameInfoID::LEVEL);
    });
    Settle();
    AdvanceDailyQuest(QuestTypeID::DAILY_CATCHFISH_UNIQUE, 2);
    const int64_t jewels = UserData::Instance().Jewel();
    Tap("MainUI/fold");
    Tap("MainUI/daily");
    // Row 003 stands first because it is ready to claim. Row 004 is still missing at level 7.
    EXPECT_THAT(DailyRows(), ElementsAre("003", "001", "002", "005", "006", "007", "008"));
    Tap("DailyQuestPopup/003/claim");
    TakeReward();
    EXPECT_EQ(UserData::Instance().Jewel(), jewels + 30);
}

TEST_F(Progression, ADailyClaimUpdatesItsRowAndTheLobbyAndSortsAtTheNextOpening)
{
    Arrive([](server::Arranger& account) { account.ReachLevel(13); });
    AdvanceDailyQuest(QuestTypeID::DAILY_CATCHFISH_UNIQUE, 2);
    AdvanceDailyQuest(QuestTypeID::DAILY_SENDFISH, 2);
    const int64_t jewels = UserData::Instance().Jewel();
    Tap("MainUI/fold");
    Tap("MainUI/daily");
    const auto before = DailyRows();
    EXPECT_THAT(before, ElementsAre("003", "006", "001", "002", "004", "005", "007", "008"));

    // This refusal is used up by the claim of row 006, so the claim of 003 that follows is paid as
    // usual.
    AnswerNext(Packet::DAILY_QUEST_REWARD, {{"ret", 9}});
    Tap("DailyQuestPopup/006/claim");
    Tap("DailyQuestPopup/003/claim");
    TakeReward();
    EXPECT_EQ(UserData::Instance().Jewel(), jewels + 30);
    EXPECT_TRUE(IsShowing("DailyQuestPopup/003/claimed"));
    // Row 008 counts the dailies that were claimed, and the refused one must not be among them.
    EXPECT_EQ(TextOf("DailyQuestPopup/008/progressText"), "1 / 5");
    // The rows keep their places while the popup is open, so none moves away under the player's
    // finger.
    EXPECT_EQ(DailyRows(), before);

    Back();
    EXPECT_THAT(TextsIn("MainUI/daily"), Contains(testing::ContainsRegex("1 ?/ ?8")));
    Tap("MainUI/daily");
    // At the next opening the claimed 003 has sunk to the end, while 006 is still waiting at the
    // top.
    EXPECT_THAT(DailyRows(), ElementsAre("006", "001", "002", "004", "005", "007", "008", "003"));
}

TEST_F(Progression, TheDayBoundaryReloadsTheOpenDailyPopupWhichStaysMeanwhile)
{
    Arrive();
    AdvanceDailyQuest(QuestTypeID::DAILY_SELLFISH, 3);
    Tap("MainUI/fold");
    Tap("MainUI/daily");
    const int64_t boundary = GameManager::DayInitTime();
    const size_t syncs = Sent(Packet::QUEST_SYNC).size();

    // Delays the replies by 30 frames, so that the press of Back falls between the reload's
    // request and its answer.
    latencyFrames = 30;
    SkipTime(boundary - UtcTime::NowMillis());
    WaitUntil([&] { return Sent(Packet::QUEST_SYNC).size() > syncs; }, "the reload");
    // Calls the popup's handler directly while the reload is under way. The popup has to ignore it
    // and still be open afterwards.
    StackManager::Peek()->OnBackKey();
    Settle();

    // The three sales from the day before are gone, and the timer counts towards a boundary one
    // day later.
    EXPECT_EQ(TextOf("DailyQuestPopup/005/progressText"), "0 / 8");
    EXPECT_EQ(GameManager::DayInitTime(), boundary + MILLIS_PER_DAY);
    EXPECT_THAT(TextOf("DailyQuestPopup/remainTimer"), testing::StartsWith("23:59"));
    // With the reload finished, Back closes the popup again.
    Back();
    EXPECT_FALSE(IsShowing("DailyQuestPopup"));
}

TEST_F(Progression, TheFirstCatchOfANewDayOutlastsTheNewDaysLogin)
{
    constexpr uint16_t BONEFISH = 1;
    Arrive();
    // Looks the quest up by its type in the game's data, so the test does not depend on its
    // number.
    const uint16_t common =
        GameManager::ServerGD()
            .QuestDailyData
            .Find([](const auto& row) { return row.questType() == QuestTypeID::DAILY_CATCHFISH_COMMON; })
            ->questID();
    // Stops right at the boundary, so the catch is made before the game has logged in for the new
    // day.
    SkipTime(GameManager::DayInitTime() - UtcTime::NowMillis());
    LandAFish(BONEFISH);
    Tap("CatchResult/sell");
    ClosePopups();

    // The boundary has moved into the future, which proves that the login took place. The progress
    // of 1 below therefore outlasted it and was not wiped with the old day's counts.
    EXPECT_GT(GameManager::DayInitTime(), UtcTime::NowMillis()) << "the new day's login";
    EXPECT_EQ(Quest::Instance().GetQuestDailyProgress(common), 1);
}

} // namespace
} // namespace tw
