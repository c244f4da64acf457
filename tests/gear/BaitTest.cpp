/*
 * Tests the bait screen and its upgrade popup through taps, faked replies and restarts. Arrive
 * builds an account with a chosen number of pieces, gold and level, and OpenScreen and OpenUpgrade
 * go on from there. An upgrade's level arrives with the end of its effect, so tests wait for the
 * effect before they read the result. A restart then shows whether the server holds the same state
 * as the client did.
 */
#include "data/StageManager.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/world/ModelView.h"
#include "foundation/Localization.h"
#include "gear/bait/BaitUI.h"
#include "gear/bait/BaitUpgradePopup.h"
#include "gear/bait/InvenBaitListItem.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "server/Arranger.h"
#include "support/Play.h"
#include "ui/MenuID.h"

#include <gmock/gmock.h>

namespace tw {

namespace {

using testing::Contains;
using testing::IsSupersetOf;

/// A common bait, the third in the grid. Its first levels cost 2, 4 and 8 pieces, and 40, 60 and 100 gold.
constexpr uint16_t BLUE_TANG = 102;

class Baits : public Play {
protected:
    void OpenScreen(int pieces, int64_t gold, uint8_t level = 1, uint16_t lastFishery = 100)
    {
        Arrive(pieces, gold, level, lastFishery);
        OpenMenu(MenuID::BAIT, "100");
    }

    // One piece more is given than asked for, because the first becomes the bait itself and only
    // the others can be spent.
    void Arrive(int pieces, int64_t gold, uint8_t level = 1, uint16_t lastFishery = 100)
    {
        StartInLobby([=](server::Arranger& account) {
            account.OpenFishery(lastFishery);
            account.Give(SortID::BAIT, 1, 100);
            account.Give(SortID::BAIT, 1, 101);
            account.Give(SortID::BAIT, pieces + 1, BLUE_TANG);
            account.EquipBait(BLUE_TANG, level);
            account.Set(SortID::GOLD, gold);
        });
        ClosePopups();
    }

    void OpenUpgrade(int pieces, int64_t gold, uint8_t level = 1)
    {
        OpenScreen(pieces, gold, level);
        Tap("BaitUI/upgrade");
    }

    // Returns when the effect has ended, because the level is not raised before that.
    static void Upgrade(const std::string& button)
    {
        Tap("BaitUpgradePopup/" + button);
        WaitUntilGone("BaitUpgradePopup/effectParticles");
    }

    // Looks the bait up on each use, so that no reference is kept across a restart.
    static const EncInvenBaitEx& Bait() { return *Inventory::Instance().GetBaitByID(BLUE_TANG); }
};

TEST_F(Baits, RiseByOneLevelAndThenBySeveralAndALoginAgrees)
{
    OpenUpgrade(15, 1000);
    EXPECT_EQ(BaitUpgradePopup::SpendingGold(), 40);
    // Fifteen pieces cover 2 + 4 + 8 = 14, and the gold for the three levels is 40 + 60 + 100 =
    // 200.
    EXPECT_THAT(TextsIn("multiGO"), IsSupersetOf({"3 levels", "200", "+30"}));

    Tap("BaitUpgradePopup/upgrade");
    Back();
    EXPECT_EQ(Bait().Level(), 1) << "the level comes with the effect, which Back does not cut short";
    WaitUntilGone("BaitUpgradePopup/effectParticles");
    EXPECT_EQ(Bait().Level(), 2);

    // Thirteen pieces and 960 gold are left. Two more levels take 4 + 8 pieces and 60 + 100 gold,
    // which leaves 1 piece and 800 gold.
    Upgrade("upgradeAll");
    EXPECT_THAT(TextsIn("BaitUI/002"), IsSupersetOf({"LV 4", "1 / 14"}));
    EXPECT_EQ(UserData::Instance().Gold(), 800);

    Restart();
    EXPECT_EQ(Bait().Level(), 4);
    EXPECT_EQ(Bait().Amount(), 1);
    EXPECT_EQ(UserData::Instance().Gold(), 800);
}

TEST_F(Baits, OneTapOnCloseDuringAnUpgradeClosesThePopupWhenTheEffectEnds)
{
    OpenUpgrade(15, 1000);
    Tap("BaitUpgradePopup/upgrade");
    // Unlike the Back key, a tap on close is remembered while the effect runs and carried out at
    // its end.
    Tap("BaitUpgradePopup/close");
    EXPECT_EQ(Bait().Level(), 1);
    WaitUntilGone("BaitUpgradePopup");
    EXPECT_EQ(Bait().Level(), 2);
}

TEST_F(Baits, TheBackKeyDuringAnUpgradeIsRefusedAndNotKeptForItsEnd)
{
    OpenUpgrade(15, 1000);
    Tap("BaitUpgradePopup/upgrade");
    PressKey(Key::ESCAPE);
    WaitUntilGone("BaitUpgradePopup/effectParticles");
    // Gives a Back that had been kept for later the time to act before the popup is looked for.
    Wait(1);
    EXPECT_EQ(Bait().Level(), 2);
    EXPECT_TRUE(IsShowing("BaitUpgradePopup"));
}

TEST_F(Baits, TheLobbysCardFollowsAnUpgradeBehindItsPopup)
{
    Arrive(15, 1000);
    EXPECT_THAT(TextsIn("quickBait/card"), Contains("LV 1"));
    Tap("quickBait/upgrade");
    Upgrade("upgrade");
    // With the popup still open, the card can't owe its new level to the popup's closing.
    ASSERT_TRUE(IsShowing("BaitUpgradePopup"));
    EXPECT_THAT(TextsIn("quickBait/card"), Contains("LV 2"));
}

TEST_F(Baits, AnUpgradeEndsAlthoughAScreenWasOpenedOverItsPopupMeanwhile)
{
    OpenUpgrade(15, 1000);
    for (const char* button : {"upgrade", "upgradeAll"}) {
        // TapAt leaves the upgrade running, so that the store opens on top of it. The two rounds
        // lead from level 1 to 2 and from there to 4.
        TapAt(Reach(std::string("BaitUpgradePopup/") + button));
        OpenMenu(MenuID::STORE, "GOLD");
        Back();
        WaitUntilGone("BaitUpgradePopup/effectParticles");
    }
    EXPECT_EQ(Bait().Level(), 4);
    Back();
    EXPECT_FALSE(IsShowing("BaitUpgradePopup"));
}

TEST_F(Baits, AskForGoldBeforePiecesAndSendNothing)
{
    // Both are one short of the first level's 2 pieces and 40 gold, so the order of the checks
    // decides which is asked for.
    OpenUpgrade(1, 39);
    EXPECT_EQ(Find<Text>("BaitUpgradePopup/goldText").GetColor(), Color::RED);
    EXPECT_TRUE(IsShowing("BaitUpgradePopup/blockGO"));
    Tap("BaitUpgradePopup/upgrade");
    EXPECT_TRUE(IsShowing("PopupComponent"));
    EXPECT_TRUE(Sent(Packet::BAIT_UPGRADE).empty());
}

TEST_F(Baits, ARefusedUpgradeLeavesThePopupUsableAndTheGuideWhereItIs)
{
    // Enough for exactly one upgrade, so the refusals must not use up pieces.
    OpenUpgrade(2, 1000);
    std::string outcomes;
    const auto guideUpgrade = [&] {
        Find<BaitUpgradePopup>("BaitUpgradePopup")
            .OnClickGuideUpgrade([&] { outcomes += "done "; }, [&] { outcomes += "refused "; });
        Wait(3);
    };
    // Each of these codes has to end in the refused callback and leave the popup ready for the
    // next try. The fourth call gets no prepared answer and goes through.
    for (const int ret : {2, 4, 77}) {
        AnswerNext(Packet::BAIT_UPGRADE, {{"ret", ret}});
        guideUpgrade();
    }
    EXPECT_EQ(Bait().Level(), 1);
    guideUpgrade();
    EXPECT_EQ(outcomes, "refused refused refused done ");
    EXPECT_EQ(Bait().Level(), 2);
    Back();
    EXPECT_FALSE(IsShowing("BaitUpgradePopup"));
}

TEST_F(Baits, NothingIsSentOnceTheTopLevelIsReached)
{
    // Level 9 is one below the top, so there is no offer of several levels, and the single upgrade
    // is the last.
    OpenUpgrade(200, 5000, 9);
    EXPECT_FALSE(IsShowing("multiGO"));
    Upgrade("upgrade");
    EXPECT_TRUE(IsShowing("BaitUpgradePopup/maxGO"));
    EXPECT_THAT(TextsIn("BaitUI/002"), Contains("120"));

    // The guide's call does not go through the button, so it needs its own stop at the top level.
    // It is also given an empty callback here.
    Find<BaitUpgradePopup>("BaitUpgradePopup").OnClickGuideUpgrade({});
    Wait(1);
    EXPECT_EQ(Sent(Packet::BAIT_UPGRADE).size(), 1u);
}

TEST_F(Baits, PiecesWonInTheStoreShowOnReturn)
{
    OpenScreen(0, 0);
    Tap("BaitUI/store");
    EXPECT_TRUE(Find<Toggle>("StoreUI/baitTab").IsOn());
    // The pieces go straight into the inventory while the store covers the screen, so the screen
    // has to refresh itself on return to show them.
    Inventory::Instance().AddBait(Inventory::Instance().GetBaitByID(101)->IDX(), 101, 2, 2);
    Back();
    EXPECT_THAT(TextsIn("BaitUI/001"), Contains("2 / 2"));
    EXPECT_TRUE(IsShowing("BaitUI/001/redDot"));
}

TEST_F(Baits, AnEquipReplyGoesByWhatWasSent)
{
    OpenScreen(0, 0);
    Tap("BaitUI/000");
    // The delay leaves time to move the focus to bait 101 before the reply for bait 100 arrives.
    // The reply must mark the bait that was sent, not the one in focus.
    latencyFrames = 30;
    TapAt(Reach("BaitUI/equip"));
    BaitUI::Instance()->SetFocusedBait(101);
    Settle();

    EXPECT_EQ(Inventory::Instance().EquippedBait()->ID(), 100);
    EXPECT_TRUE(IsShowing("BaitUI/000/equippedGO"));
    // The bait equipped before must have lost its mark.
    EXPECT_EQ(FindAll("BaitUI/equippedGO").size(), 1u);
    latencyFrames = 0;
    Restart();
    EXPECT_EQ(Inventory::Instance().EquippedBait()->ID(), 100);
}

TEST_F(Baits, ALockedOneIsASilhouetteWithTheFiguresOfLevelOneAndCannotBeEquipped)
{
    OpenScreen(0, 0);
    // Read while a bait at level 1 is in focus, to compare with the locked one below.
    const std::string biteAtLevelOne = TextOf("BaitUI/biteText");
    Tap("BaitUI/003");
    EXPECT_EQ(TextOf("BaitUI/biteText"), biteAtLevelOne);
    EXPECT_EQ(Find<ModelView>("BaitUI/model3D").lightColor, Color::BLACK);
    EXPECT_FALSE(IsShowing("BaitUI/equip"));
}

TEST_F(Baits, ACoveredButtonSaysWhyItCannotBeUsed)
{
    struct Case {
        uint16_t bait;
        std::string cover, key;
    };
    // Bait 199 belongs to the fishery itself and grows with its stars, so its cover gives a
    // different reason from that of a locked bait.
    const Case cases[]{{103, "equipDisableGO", "bait_locked_hint"},
                       {103, "upgradeDisableGO", "bait_locked_hint"},
                       {199, "upgradeDisableGO", "bait_fishery_grows"},
                       {BLUE_TANG, "upgradeMaxGO", "nomoreupgrade"}};
    // Level 10 is the top, which the last case needs for its cover to show.
    OpenScreen(0, 0, 10);
    for (const auto& [bait, cover, key] : cases) {
        BaitUI::Instance()->SetFocusedBait(bait);
        Tap("BaitUI/" + cover);
        WaitFor("Toasts/=" + Localization::Get(key));
        Wait(1);
    }
    EXPECT_FALSE(IsShowing("BaitUpgradePopup"));
}

TEST_F(Baits, TheFisherysOwnShowsItsStarsWithinTheirLevel)
{
    // Level 1 ends at 6 stars, and level 2 at 14.
    OpenScreen(0, 0);
    // The fish is landed in the server's account, so the client has to log in again to see it.
    // Landings add up from one call to the next.
    const auto starsAfterLanding = [this](uint16_t fishID, float ratio) {
        Account().LandFish(fishID, ratio);
        Restart();
        ClosePopups();
        OpenMenu(MenuID::BAIT, "100", "199");
        return TextOf("detailItem/mapStarGageText");
    };
    // Level 1 covers 0 to 6 stars, which makes 7 counts, and level 2 covers 7 to 14, which makes
    // 8. The second figure starts again within level 2.
    EXPECT_EQ(starsAfterLanding(1, 1.2f), "3 / 7");
    EXPECT_EQ(starsAfterLanding(2, 1.65f), "2 / 8");
}

TEST_F(Baits, OpeningAgainShowsOnlyThatFisherysAndScrollsToTheOneAskedFor)
{
    OpenScreen(0, 0, 1, 200);
    for (const uint16_t fishery : {200, 100}) {
        // The second pass opens the screen over the first, so rows of fishery 200 must not remain
        // among those of 100.
        OpenMenu(MenuID::BAIT, std::to_string(fishery), std::to_string(fishery + 7));
        const std::vector<Node*> cells = FindAll("BaitUI/InvenBaitListItem");
        EXPECT_EQ(cells.size(), Inventory::Instance().GetBaitOnFishery(fishery).size());
        // The hundreds of a bait's id give its fishery: 107 / 100 is 1.
        for (const Node* cell : cells) EXPECT_EQ(cell->Get<InvenBaitListItem>()->id / 100, fishery / 100);
        EXPECT_TRUE(IsShowing("BaitUI/007/focusedGO"));
    }
    // Scrolling to bait 007 leaves cell 006 at the left edge of the view, within 16 units.
    EXPECT_NEAR(Find<Widget>("BaitUI/006").CanvasBounds().min.x,
                Find<ScrollView>("BaitUI/ScrollView").CanvasBounds().min.x, 16);
}

TEST_F(Baits, TheScreenOpensAgainAtTheFisheryTravelledTo)
{
    OpenScreen(0, 0, 1, 200);
    Tap("BaitUI/fishery");
    Tap("fisherySelect/200");
    Tap("fisherySelect/go");
    // The screen may not exist while the player travels, so the instance is tested before its
    // focus is read.
    WaitUntil([] { return BaitUI::Instance() && BaitUI::Instance()->FocusedBait() / 100 == 2; },
              "the next fishery's baits");
    EXPECT_EQ(StageManager::Instance().CurrentFisheryID(), 200);
}

} // namespace

} // namespace tw
