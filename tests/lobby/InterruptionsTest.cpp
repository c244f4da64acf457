#include "battle/BattleUI.h"
#include "data/GameManager.h"
#include "driver/Angler.h"
#include "engine/scene/Time.h"
#include "foundation/UtcTime.h"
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
        LeaveAndReturn();
        const float played = BattleUI::Instance()->PlayBattleTime();
        Wait(1);
        EXPECT_EQ(BattleUI::Instance()->PlayBattleTime(), played);
        EXPECT_FALSE(IsShowing("BattleUI/pause"));

        Tap("PopupComponent/okButton");
        EXPECT_FALSE(IsShowing("PopupComponent"));
        EXPECT_GT(Time::Scale(), 0);
    }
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
    const int64_t started = AdsManager::Instance().AdShowTime();
    LeaveAndReturn();
    WatchAdvert();
    LandAFish();
    EXPECT_EQ(AdsManager::Instance().AdShowTime(), started);

    Tap("CatchResult/sell");
    Wait(1);
    ClosePopups();
    SkipTime(GameManager::Constants().InterstitialTimeTerm * MILLIS_PER_SECOND);
    LandAFish();
    EXPECT_GT(AdsManager::Instance().AdShowTime(), started);
}

} // namespace tw
