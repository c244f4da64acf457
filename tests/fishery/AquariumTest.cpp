/*
 * Drives the aquarium screen by taps against a prepared server account and compares what the
 * player sees with the client's own data and the packets sent. Visit seeds the account and ends in
 * Enter, which opens the tank and its menu from the lobby; a test that restarts the game or
 * returns to the lobby calls Enter again to get back. Swimmers looks at the fish in the scene
 * while Fill reads the label, so the two can be checked against each other.
 */
#include "player/fishery/Aquarium.h"

#include "art/fish/FishModel.h"
#include "driver/Angler.h"
#include "engine/scene/Scene.h"
#include "engine/world/Light.h"
#include "fishery/aquarium/AquariumUI.h"
#include "fishery/aquarium/FlockController.h"
#include "foundation/Localization.h"
#include "player/user/UserData.h"
#include "server/account/Catches.h"
#include "support/KeptFish.h"
#include "support/Play.h"

namespace tw {

namespace {

class AquariumPlay : public Play {
protected:
    // The account must be seeded before the lobby loads, so the numbers are captured by value in
    // the callback. Passing 0 jewels gives a player who cannot pay for an expansion.
    void Visit(int fish, uint8_t tankSize, int64_t jewels = 1000)
    {
        StartInLobby([=](server::Arranger& account) {
            account.SkipTutorial();
            account.Set(SortID::GOLD, 100'000);
            account.Set(SortID::JEWEL, jewels);
            StockTank(account, fish, tankSize);
        });
        Enter();
    }

    // Needs the lobby on screen. The menu button is a toggle, so after this the shelf is open and
    // one more tap on it would close it.
    void Enter()
    {
        ClosePopups();
        Tap("MainUI/aquarium");
        Tap("AquariumUI/menu");
    }

    // A flock controller without a fish model beneath it is not counted. The pointers belong to
    // the scene, so gather them afresh after a sale or a restart rather than keeping them.
    static std::vector<Node*> Swimmers()
    {
        std::vector<Node*> nodes;
        for (const auto* swimmer : Scene::Root().GetAllInChildren<FlockController>())
            if (swimmer->GetInChildren<FishModel>()) nodes.push_back(&swimmer->GetNode());
        return nodes;
    }

    // Reads as fish held over tank size, so six fish in a tank of seven give "6/7".
    static std::string Fill() { return TextOf("AquariumUI/aquariumSizeText"); }
};

} // namespace

TEST_F(AquariumPlay, AFullTankIsExpandedFromTheCatchResultAndTheKeptFishSwims)
{
    // Five fish in a tank of five leave no room, so the first tap on keep leads to the expansion
    // popup instead of storing the catch.
    Visit(5, 5);
    Back();
    LandAFish(6);
    Tap("CatchResult/keep");
    // The popup stays open between expansions, and its size must step from 5 to 6 and then 7. One
    // place is filled by the catch, which is why the label ends at "6/7".
    for (const char* size : {"6", "7"}) {
        Tap("AquariumExpandPopup/expand");
        Wait(1);
        EXPECT_EQ(TextOf("AquariumExpandPopup/nowSizeText"), size);
    }
    // The catch is still waiting under the popup. The full mark must be gone before keep is tapped
    // a second time, and this time the fish goes in.
    Back();
    EXPECT_FALSE(IsShowing("CatchResult/aquaFullTag"));
    Tap("CatchResult/keep");
    WaitForLobby();

    Enter();
    EXPECT_EQ(Fill(), "6/7");
    ASSERT_EQ(Swimmers().size(), 6u);
    EXPECT_EQ(Swimmers().front()->GetInChildren<FishModel>()->Species(), 6u);
}

TEST_F(AquariumPlay, ALockedFishSurvivesEverySaleAndARestart)
{
    Visit(3, 5);
    Tap("AquariumUI/AquariumFishListItem[1]");
    const auto locked = Aquarium::Instance().GetAquariumFish(100)[1];
    // Starting at minus the locked fish's price cancels it out of the sum below: for prices a, b
    // and c with b locked, -b + a + b + c leaves a + c.
    int64_t price = -locked->FishPrice();
    for (const auto& fish : Aquarium::Instance().GetAquariumFish(100)) price += fish->FishPrice();
    const int64_t gold = UserData::Instance().Gold();

    // The point is taken before the lock, so the tap after it lands where the button was even if
    // locking has covered it.
    const Vec2 sellButton = Reach("detailViewItem/sell");
    Tap("detailViewItem/lock");
    TapAt(sellButton);
    EXPECT_TRUE(Sent(Packet::AQUARIUM_SELL).empty());

    // Focus moves to a fish that is about to be sold, so the sale also has to clear the focus and
    // close the detail view.
    Tap("AquariumUI/AquariumFishListItem[0]");
    Tap("AquariumUI/sellAll");
    EXPECT_EQ(TextOf("AquariumSellPopup/fishPriceText"), std::to_string(price));
    Tap("AquariumSellPopup/sell");
    EXPECT_EQ(UserData::Instance().Gold(), gold + price);
    EXPECT_EQ(Swimmers().size(), 1u);
    EXPECT_EQ(AquariumUI::Instance()->FocusedFish(), 0u);
    EXPECT_FALSE(IsShowing("AquariumUI/detailViewItem"));

    // A fresh start shows that the sale and the lock are held by the account and not just by the
    // screen.
    Restart();
    Enter();
    EXPECT_EQ(Fill(), "1/5");
    EXPECT_TRUE(IsShowing("AquariumFishListItem/lockedGO"));
    Tap("AquariumUI/sellAll");
    WaitFor("Toasts/=There are no unlocked fish to sell.");
}

TEST_F(AquariumPlay, SellingAllFromAStaleTankSellsWhatIsThereAndBringsTheTankUpToDate)
{
    Visit(3, 5);
    // This is the client's list before the account changes behind its back; the edit below picks
    // its fish by the ids in it.
    const auto seen = Aquarium::Instance().GetAquariumFish(100);
    // Since the game last asked, one fish has gone and another has been locked.
    Account().Edit([&](server::Account& account) {
        auto& held = account.State<server::KeptFishes>().fish;
        std::erase_if(held, [&](const server::KeptFish& fish) { return fish.idx == seen[0]->FishIDX(); });
        // The flag is assigned for all fish left, so exactly seen[1] ends up locked. With seen[0]
        // gone, seen[2] is the one fish that can still be sold.
        for (server::KeptFish& fish : held) fish.locked = fish.idx == seen[1]->FishIDX();
    });
    const int64_t gold = UserData::Instance().Gold();
    Tap("AquariumUI/sellAll");
    Tap("AquariumSellPopup/sell");
    WaitFor("Toasts/=" + Localization::Get("aquarium_sell_partly"));
    // The popup was filled from three fish, but gold may rise by the price of seen[2] alone. The
    // locked fish remains, hence "1/5".
    EXPECT_EQ(UserData::Instance().Gold(), gold + seen[2]->FishPrice());
    EXPECT_EQ(Fill(), "1/5");
    EXPECT_TRUE(IsShowing("AquariumFishListItem/lockedGO"));
    EXPECT_EQ(Swimmers().size(), 1u);

    Restart();
    Enter();
    EXPECT_EQ(Fill(), "1/5");
}

TEST_F(AquariumPlay, ALockReplyMarksOnlyTheFishThatWasSent)
{
    Visit(2, 5);
    Tap("AquariumUI/AquariumFishListItem[0]");
    // While messages are lost the lock cannot be confirmed, so it is still pending when the
    // network returns and the focus moves to the other fish. The late reply must mark item 0, not
    // whichever fish is focused by then.
    network = [](Endpoint) { return Fate::LOST; };
    TapAt(Reach("detailViewItem/lock"));
    Wait(0.1f);
    network = {};
    TapAt(Reach("AquariumUI/AquariumFishListItem[1]"));
    WaitFor("AquariumFishListItem[0]/lockedGO");
    EXPECT_TRUE(IsShowing("AquariumFishListItem[1]/focusedGO"));
    // The block on selling follows the focused fish, and item 1 was never locked.
    EXPECT_FALSE(IsShowing("detailViewItem/blockingSellGO"));
}

TEST_F(AquariumPlay, ASingleSaleClearsTheFocusWhetherOrNotItSucceeds)
{
    Visit(2, 5);
    // The first sale is refused and leaves "2/5"; the second reaches the server and leaves "1/5".
    // Focus is cleared both times, so each round has to tap the fish again.
    AnswerNext(Packet::AQUARIUM_SELL, {{"ret", 2}});
    for (const char* fill : {"2/5", "1/5"}) {
        Tap("AquariumUI/AquariumFishListItem[0]");
        Tap("detailViewItem/sell");
        EXPECT_EQ(Fill(), fill);
        EXPECT_EQ(AquariumUI::Instance()->FocusedFish(), 0u);
    }

    // The detail view is forced open with no fish in focus. Its lock button must then send
    // nothing.
    Scene::Root().Find("AquariumUI/detailViewItem")->SetActive(true);
    Tap("detailViewItem/lock");
    EXPECT_TRUE(Sent(Packet::AQUARIUM_LOCK).empty());
}

TEST_F(AquariumPlay, OnlyAConfirmedPaletteIsKept)
{
    Visit(0, 5);
    Tap("AquariumUI/lighting");
    Tap("AquariumColorPopup/palette[2]");
    EXPECT_EQ(Fog::Current().color, Color::FromHex(0x891BBF));
    // A tapped palette colours the fog at once as a preview. Leaving without apply has to restore
    // the white from before.
    Back();
    EXPECT_EQ(Fog::Current().color, Color::WHITE);

    Tap("AquariumUI/lighting");
    Tap("AquariumColorPopup/palette[5]");
    Tap("AquariumColorPopup/apply");
    Restart();
    Enter();
    EXPECT_EQ(Fog::Current().color, Color::FromHex(0x0049BC));
}

TEST_F(AquariumPlay, ExpansionsGoOneAtATimeUpToTheLargestTank)
{
    Visit(0, 18);
    Tap("AquariumUI/expand");
    AnswerNext(Packet::AQUARIUM_EXPAND, {{"ret", 2}});
    Tap("AquariumExpandPopup/expand");

    Tap("AquariumExpandPopup/expand");
    Tap("AquariumExpandPopup/expand");
    WaitFor("Toasts/=Your tank has grown!");
    // Three taps may produce just two requests, and as the prepared answer refuses the first, the
    // tank grows a single step from 18 to 19.
    EXPECT_EQ(Sent(Packet::AQUARIUM_EXPAND).size(), 2u);
    EXPECT_EQ(Fill(), "0/19");

    Tap("AquariumExpandPopup/expand");
    WaitUntilGone("AquariumExpandPopup");
    EXPECT_EQ(Fill(), "0/20");
    // The steps to 19 and 20 cost 120 and 140, so 740 jewels are left and the refusal cost
    // nothing. At 20 the popup closes by itself and the expand button goes.
    EXPECT_EQ(UserData::Instance().Jewel(), 1000 - 120 - 140);
    EXPECT_FALSE(IsShowing("AquariumUI/expand"));
}

TEST_F(AquariumPlay, AnExpansionNeedsItsPriceAndAnotherScreenGivesTheMapItsCameraBack)
{
    Visit(0, 18, 0);
    Tap("AquariumUI/expand");
    Tap("AquariumExpandPopup/expand");
    EXPECT_TRUE(Sent(Packet::AQUARIUM_EXPAND).empty());
    // Two steps back: one for the prompt that the missing jewels raised, one for the expansion
    // popup under it.
    Back();
    Back();

    // The fog is on while the tank is shown, so it tells whether the tank's view was given up when
    // another screen took over.
    EXPECT_TRUE(Fog::Current().enabled);
    OpenMenu(MenuID::FISHERYSTAR, "100");
    WaitUntilGone("AquariumUI");
    EXPECT_FALSE(Fog::Current().enabled);
}

TEST_F(AquariumPlay, TheTankAndItsMenuAreBackAfterATripToTheStore)
{
    Visit(2, 18, 0);
    Tap("AquariumUI/expand");
    Tap("AquariumExpandPopup/expand");
    Tap("PopupComponent/yesButton");
    WaitFor("StoreUI");
    Back();
    WaitFor("AquariumExpandPopup");
    Back();

    EXPECT_TRUE(Fog::Current().enabled);
    EXPECT_EQ(Swimmers().size(), 2u);
    // The tank returns with its shelf closed, so one tap on the menu must open it.
    EXPECT_FALSE(IsShowing("AquariumUI/shelf"));
    Tap("AquariumUI/menu");
    WaitFor("AquariumUI/shelf");
}

TEST_F(AquariumPlay, TheControlsHideWhileAFullTankSwimsOnInView)
{
    Visit(20, 20);
    OpenMenu(MenuID::AQUARIUM, "100");
    // Remembered while the controls are visible, because the taps after the long wait go to a
    // button that has faded out by then.
    const Vec2 lighting = Reach("AquariumUI/lighting");
    Wait(1);
    ASSERT_EQ(Swimmers().size(), 20u);

    const Node& first = *Swimmers().front();
    // Holds the smallest x seen in x and the largest in y. A fish going from -1.2 to 1.1 gives
    // 2.3, enough to show that it swims and does not hover.
    Vec2 reach{0};
    for (int second = 0; second < 60; ++second) {
        Wait(1);
        reach = {std::min(reach.x, first.Position().x), std::max(reach.y, first.Position().x)};
        for (const Node* swimmer : Swimmers())
            ASSERT_TRUE(glm::all(glm::lessThan(glm::abs(swimmer->Position()), Vec3(5, 2.5f, 3)))) << second;
    }
    EXPECT_GT(reach.y - reach.x, 2);

    // The first touch just brings the controls back; the second, at the same point, presses the
    // button.
    TapAt(lighting);
    Wait(0.5f);
    EXPECT_FALSE(IsShowing("AquariumColorPopup"));
    TapAt(lighting);
    WaitFor("AquariumColorPopup");
}

TEST_F(AquariumPlay, AQuickTapActsOnceAndSoDoesOneOnAButtonThatIsStillFadingOut)
{
    Visit(2, 10);
    // Visit leaves the shelf open, so the first tap must close it and the second open it. A tap
    // that acted twice would leave it as it was.
    for (const bool open : {false, true}) {
        QuickTapAt(Reach("AquariumUI/menu"));
        Wait(0.5f);
        EXPECT_EQ(IsShowing("AquariumUI/shelf"), open);
    }
    const Vec2 lighting = Reach("AquariumUI/lighting");
    // Four seconds after the last touch the controls begin to fade.
    Wait(3.7f);
    // Half a second passed after the last tap in the loop, so this is about 4.2 seconds without a
    // touch: the fade has begun, but the button must still react.
    EXPECT_GT(Find<Widget>("AquariumUI/controls").Alpha(), 0.5f);
    QuickTapAt(lighting);
    WaitFor("AquariumColorPopup");
}

} // namespace tw
