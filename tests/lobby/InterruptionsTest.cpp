/*
 * Checks what happens when play is broken off: pausing, giving up, leaving the window and adverts.
 * The fixture enters the lobby at a chosen level with the tutorial skipped, and the tests then
 * hook or land fish through the driver. Battle time, time scale and the time of the last advert
 * tell whether the game really stopped or went on.
 */
#include "battle/BattleUI.h"
#include "data/GameManager.h"
#include "driver/Angler.h"
#include "engine/scene/Time.h"
#include "foundation/UtcTime.h"
#include "lobby/hub/MainUI.h"
#include "player/ads/AdsManager.h"
#include "support/Play.h"

namespace tw {

namespace {

class Interruptions : public Play {
protected:
    void Arrive(int level)
    {
        StartInLobby([level](server::Arranger& account) {
            account.SkipTutorial();
            account.ReachLevel(level);
        });
        ClosePopups();
    }

    void LeaveAndReturn()
    {
        // The pair must stay in this order, and the frames after it let the game act on both
        // events.
        Send({.type = InputEvent::Type::MINIMIZE});
        Send({.type = InputEvent::Type::RESTORE});
        Frames(5);
    }
};

} // namespace

TEST_F(Interruptions, EveryWayToPauseOpensOneBoxAndHoldsTheFight)
{
    Arrive(1);
    HookAFish();
    const Action ways[] = {[] { Tap("BattleUI/pause"); }, [] { PressKey(Key::SPACE); }, [] { Back(); },
                           [this] { LeaveAndReturn(); }};
    for (const Action& pause : ways) {
        pause();
        // Leaving while already paused must not stack a second box, which would still be showing
        // after the single tap on OK.
        LeaveAndReturn();
        // Read after the pause, so any battle time that passes during the wait breaks the
        // equality.
        const float played = BattleUI::Instance()->PlayBattleTime();
        Wait(1);
        EXPECT_EQ(BattleUI::Instance()->PlayBattleTime(), played);
        EXPECT_FALSE(IsShowing("BattleUI/pause"));

        Tap("PopupComponent/okButton");
        EXPECT_FALSE(IsShowing("PopupComponent"));
        EXPECT_GT(Time::Scale(), 0);
    }
}

TEST_F(Interruptions, AFightCanBeGivenUpBesideThePauseButtonAndOnlyThere)
{
    Arrive(1);
    EXPECT_FALSE(IsShowing("MainUI/exitBattle"));
    HookAFish();
    Tap("BattleUI/pause");
    EXPECT_FALSE(IsShowing("MainUI/exitBattle")) << "hidden with the pause button";
    Tap("PopupComponent/okButton");

    Tap("MainUI/exitBattle");
    WaitUntil([] { return Battle::battleState == Battle::READY; }, "the return to the lobby");
    // The last result sent is the one that belongs to this fight.
    EXPECT_EQ(Sent(Packet::FISHING_RESULT).back().Get<int>("battleResult"), int(Battle::BattleResult::GIVE_UP));
    EXPECT_FALSE(BattleUI::Instance()->BattlePause());
    EXPECT_FALSE(IsShowing("FailPopup"));
    EXPECT_FALSE(IsShowing("MainUI/exitBattle"));
    EXPECT_TRUE(MainUI::Instance()->Visible());
    // Giving up must also hand back normal speed, or the lobby would run at the wrong pace.
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Interruptions, AdvertsSpareTheFirstLevelAndKeepTheirDistanceAfterResults)
{
    serverOptions.settings.adView = 1;
    Arrive(1);
    LeaveAndReturn();
    EXPECT_FALSE(AdsManager::Instance().CheckShowAd());

    Account().ReachLevel(2);
    Restart();
    ClosePopups();
    // Read before the advert on return, so the equality below covers that advert as well as the
    // first fish landed.
    const int64_t started = AdsManager::Instance().AdShowTime();
    LeaveAndReturn();
    WatchAdvert();
    LandAFish();
    EXPECT_EQ(AdsManager::Instance().AdShowTime(), started);

    Tap("CatchResult/sell");
    Wait(1);
    ClosePopups();
    // The term is in seconds and the clock skips in milliseconds: a term of 60 would skip 60000.
    // Only then may a result bring an advert.
    SkipTime(GameManager::Constants().InterstitialTimeTerm * MILLIS_PER_SECOND);
    LandAFish();
    EXPECT_GT(AdsManager::Instance().AdShowTime(), started);
}

} // namespace tw
