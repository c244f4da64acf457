/*
 * Plays the season pass from the lobby: finishing and claiming quests, taking level, premium and
 * bonus rewards, and crossing midnight or the season's end. Quest progress is set straight on the
 * client's pass, while pearls are given to the server's account. A test that changes the account
 * in mid-game therefore restarts to load it, and sets quest progress only afterwards.
 */
#include "data/GameManager.h"
#include "foundation/UtcTime.h"
#include "player/inventory/Inventory.h"
#include "player/pass/SeasonPass.h"
#include "player/user/UserData.h"
#include "store/StoreSteps.h"
#include "ui/UIManager.h"

namespace tw {

namespace {

// Together with the bonus cost less one, this leaves the player a single pearl short of the bonus.
constexpr int32_t PEARLS_TO_THE_TOP = 4350;

// Fills the count up to its target but claims nothing. It works on the quests loaded at that
// moment, so it has to be called again after a restart or a new day. The daily list must not be
// empty.
void FinishFirstDailyQuest()
{
    EncPassQuest& quest = *SeasonPass::Instance().MyPassQuestDaily().front();
    quest.SetQuestCount(quest.GameData().targetCnt());
    Driver::Settle();
}

// Expects the premium offer to be open already, and returns once its reward is taken and the offer
// has gone.
void BuyPremium()
{
    Driver::Tap("BannerPremiumPopup/buy");
    TakeReward();
    Driver::WaitUntilGone("BannerPremiumPopup");
}

} // namespace

TEST_F(Play, APassQuestALevelRewardAndAPremiumRewardAreClaimedForGood)
{
    StartInLobby(FillPurse);
    FinishFirstDailyQuest();
    EnterFromBanner("pass");
    Tap("SeasonPassUI/dailyTab");
    Tap("SeasonPassUI/000/claim");
    Wait(1);
    EXPECT_THAT(TextOf("SeasonPassUI/pearls"), testing::StartsWith("15 / "));
    EXPECT_EQ(TextOf("SeasonPassUI/000/repeats"), "Repeats left: 2 / 3");

    Tap("SeasonPassUI/levelTab");
    Tap("SeasonPassUI/000/free");
    TakeReward();
    // The purse held 20000, so the free reward of the first level is worth 300.
    EXPECT_EQ(UserData::Instance().Gold(), 20300);
    // Without premium this tap brings up the offer and grants nothing; the same tap after the
    // purchase claims the rod.
    Tap("SeasonPassUI/000/premium");
    BuyPremium();
    const size_t rods = Inventory::Instance().MyRods().size();
    Tap("SeasonPassUI/000/premium");
    TakeReward();
    EXPECT_EQ(Inventory::Instance().MyRods().size(), rods + 1);
    Back();
    EXPECT_FALSE(IsShowing("MainUI/pass/redDot"));

    Restart();
    Tap("MainUI/pass");
    EXPECT_FALSE(IsShowing("PassStartPopup"));
    EXPECT_THAT(FindAll("SeasonPassUI/000/claimed"), testing::SizeIs(2));
}

TEST_F(Play, TheBonusCellLosesItsLockWithPremiumAndFollowsThePearls)
{
    StartInLobby(FillPurse);
    EnterFromBanner("pass");
    Tap("SeasonPassUI/030/bonus");
    BuyPremium();
    EXPECT_FALSE(IsShowing("SeasonPassUI/030/bonus/locked"));

    server::Arranger account = Account();
    GivePearls(account, PEARLS_TO_THE_TOP + SeasonPass::Instance().BonusRewardCost() - 1);
    Restart();
    FinishFirstDailyQuest();
    Tap("MainUI/pass");
    EXPECT_FALSE(IsShowing("SeasonPassUI/030/bonus/claimable"));
    Tap("SeasonPassUI/dailyTab");
    // The quest brings 15 pearls to a player one short, so the bonus can be taken once with 14
    // left over, too few for another.
    Tap("SeasonPassUI/000/claim");
    Tap("SeasonPassUI/levelTab");
    Tap("SeasonPassUI/030/bonus");
    TakeReward("GachaRewardPopup");
    EXPECT_FALSE(IsShowing("SeasonPassUI/030/bonus/claimable"));
}

TEST_F(Play, AnEndedSeasonClosesTheScreenAndLeadsToTheNext)
{
    StartInLobby();
    const int64_t end = SeasonPass::Instance().EndTime();
    SkipTime(end - UtcTime::NowMillis());
    OpenMenu(MenuID::SEASONPASS, "LEVEL");
    EXPECT_FALSE(IsShowing("SeasonPassUI"));
    Tap("PopupComponent/okButton");
    WaitFor("SeasonPassUI");
    EXPECT_GT(SeasonPass::Instance().EndTime(), end);
}

TEST_F(Play, AfterMidnightThePassReloadsOnceAndCountsTheNewDay)
{
    StartInLobby();
    EnterFromBanner("pass");
    Back();
    // One millisecond past the reset, so the next visit finds the pass out of date and asks to
    // reload it.
    SkipTime(GameManager::DayInitTime() - UtcTime::NowMillis() + 1);
    Tap("MainUI/pass");
    Tap("PopupComponent/okButton");
    Back();

    // Done after the reload, for the quests of the old day are gone. The 15 at the end is this one
    // claim.
    FinishFirstDailyQuest();
    Tap("MainUI/pass");
    ASSERT_FALSE(IsShowing("PopupComponent"));
    Tap("SeasonPassUI/dailyTab");
    Tap("SeasonPassUI/000/claim");
    EXPECT_EQ(SeasonPass::Instance().NowPassXp(), 15);
}

TEST_F(Play, APassQuestLeadsToItsContestOrToItsFisheryWithItsBait)
{
    constexpr uint16_t RARE_BAIT = 111;
    StartInLobby([](server::Arranger& account) {
        GivePearls(account, 0); // Starts the season while the first fishery is the newest.
        account.ReachLevel(10);
        account.Give(SortID::BAIT, 1, RARE_BAIT);
    });
    ClosePopups();
    EnterFromBanner("pass");
    Tap("SeasonPassUI/dailyTab");
    Tap("SeasonPassUI/004/shortcut");
    WaitFor("RivalUI");
    ClosePopups();
    Tap("MainUI/pass");
    Tap("SeasonPassUI/dailyTab");
    Tap("SeasonPassUI/003/shortcut");
    EXPECT_FALSE(IsShowing("SeasonPassUI"));

    UIManager::Instance()->GoBattle(200, GameMode::PVE);
    Wait(3);
    ClosePopups();
    Tap("MainUI/pass");
    Tap("SeasonPassUI/dailyTab");
    Tap("SeasonPassUI/002/goFishing");
    WaitUntil([] { return Inventory::Instance().EquippedBait() == Inventory::Instance().GetBaitByID(RARE_BAIT); },
              "the rare bait");
    ClosePopups();

    Tap("MainUI/pass");
    Tap("SeasonPassUI/dailyTab");
    Tap("SeasonPassUI/000/goFishing");
    EXPECT_FALSE(IsShowing("SeasonPassUI"));
    // The step before left the rare bait equipped, so this holds only if the quest changed the
    // bait back itself.
    EXPECT_TRUE(Inventory::Instance().EquippedBait()->IsFisheryBait());
}

TEST_F(Play, TheOpenPassDropsYesterdaysQuestsAndLastSeasonsLevels)
{
    StartInLobby([](server::Arranger& account) { GivePearls(account, 330); });
    FinishFirstDailyQuest();
    EnterFromBanner("pass");
    Tap("SeasonPassUI/dailyTab");
    WaitFor("SeasonPassUI/000/claim");

    SkipTime(SeasonPass::Instance().EndTime() - UtcTime::NowMillis() + 1);
    Tap("PopupComponent/okButton");
    // The 330 pearls had opened further levels; in the new season the badge is back at 1, and the
    // finished quest offers fishing where it offered a claim.
    EXPECT_EQ(TextOf("SeasonPassUI/badge"), "1");
    EXPECT_FALSE(IsShowing("SeasonPassUI/001/free/claimable"));
    Tap("SeasonPassUI/dailyTab");
    WaitFor("SeasonPassUI/000/goFishing");
}

} // namespace tw
