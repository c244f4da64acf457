/*
 * Plays the lobby through taps, waits and presses of Back on nodes found by path, then checks what
 * is on screen or in the player's data. The fixture starts a game whose server account a test has
 * arranged, and clears the opening popups so that the first tap reaches the lobby. Account()
 * changes the server's side, so a test follows it with Restart() or a sync before expecting the
 * game to know. UserData, Quest and Store are set directly where the game's own state is what
 * matters.
 */
#include "battle/hud/ExpItemInfo.h"
#include "data/GameManager.h"
#include "engine/markup/Template.h"
#include "foundation/Localization.h"
#include "lobby/hub/HintPopup.h"
#include "lobby/hub/Loading.h"
#include "lobby/hub/MainUI.h"
#include "lobby/quick/QuickMainQuestInfo.h"
#include "net/NetworkManager.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"
#include "support/Play.h"
#include "ui/UIManager.h"

namespace tw {

namespace {

class Lobby : public Play {
protected:
    // The tutorial is skipped before the test's own arrangement runs, so whatever the test sets
    // comes last.
    void Arrive(const std::function<void(server::Arranger&)>& arrange = {})
    {
        StartInLobby([&](server::Arranger& account) {
            account.SkipTutorial();
            // The default argument is an empty std::function, and calling that would throw.
            if (arrange) arrange(account);
        });
        ClosePopups();
    }

    /// At level 7 with the starter pack due: holds a press on a lobby button while the lobby looks for its waiting
    /// popups, lets go, and waits for the screen that the button opens.
    void PressWhileAnOfferWaits(const std::string& button, const std::string& opened)
    {
        Arrive([](server::Arranger& account) { account.ReachLevel(7); });
        Store::Instance().SetStarterPackStoreShow(true);
        // The press has to be down before the lobby looks for popups, and it is held for three
        // more frames, so the search falls between press and release.
        Press(Reach(button));
        MainUI::Instance()->CheckAutoPopup();
        Frames(3);
        Release();
        WaitFor(opened);
    }
};

} // namespace

TEST_F(Lobby, TheIdleHintComesAfterFiveSecondsAndOnlyWithEnergy)
{
    const Vec2 openSea{640, 360};
    Arrive();
    TapAt(openSea);
    Wait(4.8f);
    EXPECT_FALSE(IsShowing("MainUI/startGuideGO"));
    Wait(0.4f);
    EXPECT_TRUE(IsShowing("MainUI/startGuideGO"));
    TapAt(openSea);
    EXPECT_FALSE(IsShowing("MainUI/startGuideGO"));

    // Without energy even six seconds of rest must not bring the hint. The restart makes the game
    // load the new amount.
    Account().Set(SortID::ENERGY, 0);
    Restart();
    ClosePopups();
    Wait(6);
    EXPECT_FALSE(IsShowing("MainUI/startGuideGO"));
}

TEST_F(Lobby, AMenuUnlocksAtItsVeryLevel)
{
    Arrive([](server::Arranger& account) { account.ReachLevel(4); });
    // Pins the level on which both halves rest: 4 is the last locked level and 5 the first open
    // one. If the game's data moved it, the test would stop here rather than fail further down for
    // an unclear reason.
    ASSERT_EQ(MainUI::Instance()->RivalLockedLevel(), 5);
    EXPECT_EQ(FindAll("MainUI/LockedUI/blockingGo/levelText").size(), 1u);
    EXPECT_EQ(TextOf("MainUI/LockedUI/blockingGo/levelText"), "LV 5");

    Account().ReachLevel(5);
    Restart();
    EXPECT_FALSE(IsShowing("MainUI/LockedUI/blockingGo/levelText"));
}

TEST_F(Lobby, ALockedMenuSaysItsLevelWhenPressed)
{
    Arrive([](server::Arranger& account) { account.ReachLevel(4); });
    // The tap lands on the lock's label, and the press must end in a toast while the lobby stays
    // the top screen.
    Tap("MainUI/LockedUI/blockingGo/levelText");
    WaitFor("Toasts/=Opens at level 5.");
    EXPECT_TRUE(MainUI::Instance()->IsTop());
}

// Unlike the test with a restart, the new level arrives here in the reply to a sync, and the lock
// must go without the lobby being left or opened again.
TEST_F(Lobby, AMenuUnlocksAsSoonAsTheLevelComesWhileTheLobbyStaysOnTop)
{
    Arrive([](server::Arranger& account) { account.ReachLevel(4); });
    ASSERT_TRUE(IsShowing("MainUI/LockedUI/blockingGo/levelText"));
    Account().ReachLevel(5);
    NetworkManager::Instance()->SendOnlyHeader(Packet::ENERGY_SYNC, [](const Reply& reply) {
        UserData::Instance().SetGameInfo(reply.json.As<UserData::GameInfo>(), UserData::GameInfoID::LEVEL);
    });
    Settle();
    EXPECT_FALSE(IsShowing("MainUI/LockedUI/blockingGo/levelText"));
}

TEST_F(Lobby, EveryButtonLeadsSomewhereAndBackLeadsHome)
{
    // Pairs a button with the screen it must open. Some screens come up twice because two buttons
    // lead to them, such as bait and quickBait.
    const std::pair<std::string, std::string> ways[]{{"gear", "GearUI"},
                                                     {"bait", "BaitUI"},
                                                     {"aquarium", "AquariumUI"},
                                                     {"store", "StoreUI"},
                                                     {"profile", "MyinfoUI"},
                                                     {"daily", "DailyQuestPopup"},
                                                     {"stars", "FisheryStarUI"},
                                                     {"missions", "FishMissionPopup"},
                                                     {"ranking", "FisheryRankingUI"},
                                                     {"minigame", "RecyclingGamePopup"},
                                                     {"attendance", "AttendancePopup"},
                                                     {"champ", "ChampUI"},
                                                     {"rival", "RivalUI"},
                                                     {"pass", "SeasonPassUI"},
                                                     {"starterPack", "BannerPackPopup"},
                                                     {"legendPack", "BannerPackPopup"},
                                                     {"quickBait", "BaitUI"},
                                                     {"items/help", "UIManualPopup"}};
    // Level 7 lies above the rival menu's lock at level 5, so that button leads to its screen
    // instead of a toast.
    Arrive([](server::Arranger& account) { account.ReachLevel(7); });
    // Buttons such as stars are out of reach while the menu is folded, so it is opened once before
    // the loop.
    Tap("MainUI/fold");
    for (const auto& [button, screen] : ways) {
        Tap("MainUI/" + button);
        WaitFor(screen);
        // Brings the lobby back to the top, since the next button is tapped from there.
        ClosePopups();
    }
}

// While folded, the fold button shows a dot on behalf of the buttons it hides. Once open, its own
// dot goes.
TEST_F(Lobby, TheFoldedMenuGathersItsDotsAndIsRememberedOpen)
{
    Arrive();
    // Clears the stars' dot first, so that the dot that follows can come only from the daily
    // quests.
    MainUI::Instance()->SetFisheryStarDot(false);
    EXPECT_FALSE(IsShowing("MainUI/fold/redDot"));
    MainUI::Instance()->SetDailyQuestDot(true);
    EXPECT_TRUE(IsShowing("MainUI/fold/redDot"));
    // Reach throws when a node cannot be pressed, which is how the tests tell a folded button from
    // an open one.
    EXPECT_THROW(Reach("MainUI/stars"), std::runtime_error);

    Tap("MainUI/fold");
    EXPECT_FALSE(IsShowing("MainUI/fold/redDot"));
    Restart();
    ClosePopups();
    EXPECT_NO_THROW(Reach("MainUI/stars"));
    Tap("MainUI/fold");
    // Gives the menu half a second to fold before its button is tried.
    Wait(0.5f);
    EXPECT_THROW(Reach("MainUI/stars"), std::runtime_error);
}

TEST_F(Lobby, WaitingPopupsComeOneAtATimeInTheirOrder)
{
    // Starts the game without Arrive, which would close the very popups that are to be counted.
    StartInLobby([](server::Arranger& account) {
        account.SkipTutorial();
        account.ReachLevel(4);
        account.Give(SortID::XP, 1000);
        account.SetMainQuest(1001, true);
        // Both store offers are switched off so that they do not join the expected list.
        Store::Instance().SetStarterPackStoreShow(false);
        Store::SetSpecialPackShow(false);
    });
    // Several popups are due, yet the stack holds just the lobby and one popup over it.
    EXPECT_EQ(StackManager::StackCount(), 2);

    std::vector<std::string> seen;
    // The limit of 40 presses ends the loop even if some popup refuses to close.
    for (int presses = 0; presses < 40 && !MainUI::Instance()->IsTop(); ++presses) {
        const std::string& name = StackManager::Peek()->GetNode().Name();
        // Rewards and server notices may come in between and are left out of the order.
        const bool announced = name != "RewardPopup" && name != "ServerNoticePopup";
        // A popup that needs more than one press is noted once, because a name equal to the last
        // one is skipped. The name is copied before Back, which may remove the node that owns it.
        if (announced && (seen.empty() || seen.back() != name)) seen.push_back(name);
        Back();
        Wait(1);
    }
    EXPECT_THAT(seen, testing::ElementsAre("LevelUpPopup", "FisheryOpenPopup", "MainQuestPopup", "AttendancePopup"));
}

TEST_F(Lobby, AWaitingOfferTakesNoTapMeantForTheLobbyAndWaitsForItsPanel)
{
    PressWhileAnOfferWaits("MainUI/fishery", "FisherySelectUI");
    // Leaves the offer a second in which it could wrongly come up. The lobby still counts as the
    // top with the fishery panel open, so IsTop would turn false if the offer were stacked over
    // it.
    Wait(1);
    EXPECT_TRUE(MainUI::Instance()->IsTop());

    Back();
    WaitFor("BannerPackPopup");
}

TEST_F(Lobby, AWaitingOfferStaysOutOfTheWayOfTheScreenThatThePressOpens)
{
    PressWhileAnOfferWaits("MainUI/gear", "GearUI");
    Settle();
    // Looks through the whole stack and not just its top, since an offer hidden beneath the gear
    // screen would be wrong too.
    for (const IStacked* entry : StackManager::Stacks()) EXPECT_NE(entry->GetNode().Name(), "BannerPackPopup");

    Back();
    WaitFor("BannerPackPopup");
}

// The game is left at the level-up popup, before the fishery is announced. The next start must
// make up for it, and the start after that must stay quiet.
TEST_F(Lobby, ANewFisheryIsAnnouncedOnceEvenIfTheGameWasLeftBeforehand)
{
    Arrive([](server::Arranger& account) { account.ReachLevel(4); });
    Account().Give(SortID::XP, 1000);
    Restart();
    WaitFor("LevelUpPopup/tapGO");
    Restart();
    WaitFor("FisheryOpenPopup");
    Restart();
    Wait(1);
    EXPECT_FALSE(IsShowing("FisheryOpenPopup"));
}

// The quest is finished in the game's own model, so the card has to be refreshed by hand before it
// offers the claim.
TEST_F(Lobby, TheQuestCardPaysAFinishedQuestAndShowsTheNext)
{
    Arrive();
    const int64_t gold = UserData::Instance().Gold();
    Quest::Instance().UpdateQuestMain(1001, 1);
    MainUI::Instance()->quickMainQuestInfo->Refresh();
    EXPECT_TRUE(IsShowing("MainUI/getRewardGuideGO"));
    Tap("QuickMainQuest/claim");
    ClosePopups();
    EXPECT_GT(UserData::Instance().Gold(), gold);
    EXPECT_EQ(TextOf("QuickMainQuest/stageText"), "Stage 2");
}

// Two boosters have run out and the third is in stock but does not suit the bait, so one kind of
// press gives two kinds of reason.
TEST_F(Lobby, ACoveredBoosterSaysWhatItWaitsForAndKeepsItsSelection)
{
    Arrive([](server::Arranger& account) {
        account.ReachLevel(7);
        account.Set(SortID::ITEM_WEIGHT, 0);
        account.Set(SortID::ITEM_BITE, 6);
        account.Set(SortID::ITEM_BIG, 0);
    });
    // The choice is made before the row is seen. While the row is covered it must show no tick,
    // yet the choice has to survive underneath.
    UserData::Instance().GetExpItem(ExpItemType::BITE).SetChecked(true);
    const std::pair<std::string, std::string> presses[]{
        {"weight", "No Weight Booster left. Get more in the Store."},
        {"bite", "The Bite Booster works only with a bait for one fish. Equip one in Bait."},
        {"big", "No Big Fish Booster left. Get more in the Store."}};
    for (const auto& [row, why] : presses) {
        Tap("ExpItemInfo/" + row);
        WaitFor("Toasts/=" + why);
        EXPECT_FALSE(Find<ExpItemListItem>("ExpItemInfo/" + row).Checked()) << row;
        Wait(1);
    }

    // With bait 110 on the hook the reason for the cover is gone, and the tick comes back after
    // the restart without another press.
    Account().EquipBait(110, 3);
    Restart();
    ClosePopups();
    EXPECT_TRUE(Find<ExpItemListItem>("ExpItemInfo/bite").Checked());
}

// The cast must end in a question over a lobby that is still visible, not in a started round.
TEST_F(Lobby, ACastWithoutEnergyOffersTheStoreInstead)
{
    Arrive([](server::Arranger& account) { account.Set(SortID::ENERGY, 0); });
    Tap("MainUI/cast");
    EXPECT_TRUE(IsShowing("PopupComponent/yesButton"));
    EXPECT_TRUE(MainUI::Instance()->Visible());
}

TEST_F(Lobby, BackAsksBeforeQuitting)
{
    Arrive();
    // Two presses of Back must not add up to a quit. The third has to leave the question open, so
    // that its yes button can be tapped.
    Back();
    Back();
    EXPECT_FALSE(GameHasQuit());
    Back();
    Tap("PopupComponent/yesButton");
    EXPECT_TRUE(GameHasQuit());
}

// Back must be spent on the panel alone: the screen below stays and the quit question does not
// appear. The last way repeats this on the gear screen, with the same panel that the lobby opens.
TEST_F(Lobby, BackClosesAPanelOverItsScreenBeforeTheScreen)
{
    struct Way {
        std::string screen, opener, panel;
    };
    const Way ways[]{{"MainUI", "MainUI/menu", "MenuSelectUI"},
                     {"MainUI", "MainUI/fishery", "FisherySelectUI"},
                     {"GearUI", "GearUI/fishery", "FisherySelectUI"}};
    Arrive();
    for (const auto& [screen, opener, panel] : ways) {
        if (screen != "MainUI") Tap("MainUI/gear");
        Tap(opener);
        WaitFor(panel);
        Back();
        WaitUntilGone(panel);
        EXPECT_FALSE(IsShowing("PopupComponent")) << opener;
        EXPECT_TRUE(IsShowing(screen)) << opener;
        // Leaves the gear screen, so that the next way and the final check start from the lobby.
        if (screen != "MainUI") Back();
    }
    EXPECT_TRUE(MainUI::Instance()->IsTop());
    Back();
    EXPECT_TRUE(IsShowing("PopupComponent/yesButton"));
}

// Back works from the top down: first the side menu, then the unfolded goals, and then the
// question about quitting.
TEST_F(Lobby, BackFoldsTheGoalsAfterWhatLiesOverThemAndBeforeAskingToQuit)
{
    Arrive();
    Tap("MainUI/fold");
    Tap("MainUI/menu");
    WaitFor("MenuSelectUI");
    Back();
    WaitUntilGone("MenuSelectUI");
    EXPECT_NO_THROW(Reach("MainUI/stars"));

    Back();
    Wait(0.5f);
    EXPECT_FALSE(IsShowing("PopupComponent"));
    EXPECT_THROW(Reach("MainUI/stars"), std::runtime_error);
    // Folding by Back must be remembered across a restart, just as folding by the button is.
    Restart();
    ClosePopups();
    EXPECT_THROW(Reach("MainUI/stars"), std::runtime_error);
    Back();
    EXPECT_TRUE(IsShowing("PopupComponent/yesButton"));
}

TEST_F(Lobby, ACurrencyBarFollowsTheBalanceAfterAnotherHasGone)
{
    Arrive();
    // A second bar is made and destroyed, to show that what it undoes on leaving does not cut the
    // lobby's own bar off from the balance.
    Instantiate("CurrencyBar", UIManager::Instance()->Root()).DestroyNode();
    Frames(2);
    UserData::Instance().SetGold(1234567);
    EXPECT_EQ(TextOf("MainUI/CurrencyBar/gold"), "1,234,567");
}

TEST_F(Lobby, TheCurrencyBarWritesItsNumbersAsTheLanguageDoes)
{
    Arrive();
    // Spanish leaves four digits ungrouped, so 1000 stays 1000 while 10000 becomes 10.000. German
    // and English group the same 12345 with different signs.
    const std::tuple<const char*, int64_t, const char*> cases[] = {
        {"DE", 12345, "12.345"}, {"EN", 12345, "12,345"}, {"ES", 1000, "1000"}, {"ES", 10000, "10.000"}};
    for (const auto& [language, gold, shown] : cases) {
        Localization::SetLanguage(language);
        UserData::Instance().SetGold(gold);
        EXPECT_EQ(TextOf("MainUI/CurrencyBar/gold"), shown) << language;
    }
}

// The balance stays at 12345 throughout, so the change of language alone must rewrite the text.
TEST_F(Lobby, TheCurrencyBarRewritesItsNumbersWhenTheLanguageChanges)
{
    Arrive();
    Localization::SetLanguage("EN");
    UserData::Instance().SetGold(12345);
    Localization::SetLanguage("DE");
    EXPECT_EQ(TextOf("MainUI/CurrencyBar/gold"), "12.345");
    Localization::SetLanguage("EN");
    EXPECT_EQ(TextOf("MainUI/CurrencyBar/gold"), "12,345");
}

TEST_F(Lobby, TheCurrencyBarsPlusesOpenTheStoreOnTheirOwnTab)
{
    // A row found on one tab must be missing from the other: the gold plus shows 60002 and not
    // 20000, and the jewel plus the reverse.
    const std::array<std::array<std::string, 3>, 2> ways{{{"gold", "60002", "20000"}, {"jewel", "20000", "60002"}}};
    Arrive();
    for (const auto& [pill, itsRow, otherRow] : ways) {
        Tap("MainUI/CurrencyBar/" + pill + "/plus");
        WaitFor("StoreUI/" + itsRow);
        EXPECT_FALSE(IsShowing("StoreUI/" + otherRow)) << pill;
        Back();
        EXPECT_FALSE(IsShowing("StoreUI"));
    }
}

// The quest's bait is not given at first, so the button falls back to a fishery bait and then
// hides. Once bait 105 is given, the button returns with its guide and equips that one.
TEST_F(Lobby, QuickEquipTakesTheQuestsBaitOrElseTheFisherysOwn)
{
    constexpr uint16_t QUEST = 1004;
    constexpr uint16_t ITS_BAIT = 105;
    Arrive([](server::Arranger& account) {
        account.SetMainQuest(QUEST);
        account.EquipBait(110);
    });
    Tap("MainUI/quickEquip");
    EXPECT_TRUE(Inventory::Instance().EquippedBait()->IsFisheryBait());
    EXPECT_FALSE(IsShowing("MainUI/quickEquip"));

    Account().Give(SortID::BAIT, 1, ITS_BAIT);
    Restart();
    ClosePopups();
    EXPECT_TRUE(IsShowing("MainUI/baitEquipGuideGO"));
    Tap("MainUI/quickEquip");
    EXPECT_EQ(Inventory::Instance().EquippedBait()->ID(), ITS_BAIT);
}

// Hiding and showing the lobby must not slide the card back in, and a second tap on the slide
// button still has to.
TEST_F(Lobby, TheQuestCardStaysSlidAwayWhileTheLobbyIsHidden)
{
    Arrive();
    Tap("MainUI/slide");
    MainUI::Instance()->SetVisible(false);
    Frames(2);
    MainUI::Instance()->SetVisible(true);
    EXPECT_THROW(Reach("MainUI/QuickMainQuest/quest"), std::runtime_error);
    Tap("MainUI/slide");
    EXPECT_NO_THROW(Reach("MainUI/QuickMainQuest/quest"));
}

TEST_F(Lobby, AHintShowsItsPageOrElseTheFirst)
{
    Arrive();
    // Ids 0 and 6 have no page of their own and fall back to bait. The first pair is spelled out
    // because it fixes the element type for the braces after it.
    for (const auto& [id, page] : {std::pair{0, "bait"}, {2, "stars"}, {5, "gear"}, {6, "bait"}}) {
        HintPopup::Create(id);
        ASSERT_EQ(WaitFor("HintPopup/hintPage").Children().size(), 5u);
        // Checks all five pages, so that a second page left active would be noticed.
        for (const Node* each : WaitFor("HintPopup/hintPage").Children())
            EXPECT_EQ(each->ActiveSelf(), each->Name() == page) << id;
        Back();
    }
}

// The cover raises checkLoad by itself between the second frame and two seconds later. It then
// stays until someone clears the flag, and destroys itself after that.
TEST_F(Lobby, TheLoadingCoverStaysUntilItIsLetGo)
{
    Arrive();
    const Ref<Loading> cover = &Instantiate<Loading>("LoadingCover", UIManager::Instance()->Root());
    cover->Init();
    Frames(2);
    EXPECT_FALSE(cover->checkLoad);
    Wait(2);
    // The reference turns empty once the cover is destroyed, so it is tested before the flag is
    // read.
    ASSERT_TRUE(cover && cover->checkLoad);
    cover->checkLoad = false;
    WaitUntil([cover] { return !cover; }, "the cover's end");
}

} // namespace tw
