#include "foundation/Achievements.h"
#include "player/ads/AdsManager.h"
#include "player/inventory/Inventory.h"
#include "signin/SignInSteps.h"

namespace tw {

namespace {

using testing::ElementsAre;

using ServiceScreens = Play;

TEST_F(ServiceScreens, AchievementsAreAnnouncedInTurnAndListedAfterARestart)
{
    using namespace Achievements;
    StartInLobby();
    for (const auto id : {achievement_grade_b, achievement_discovery}) Unlock(id);
    for (const auto id : {achievement_grade_b, achievement_discovery})
        WaitFor("AchievementBanner/=" + Localization::Get(id));
    WaitUntilGone("AchievementBanner/card");

    Restart();
    OpenFromSideMenu(*this, "achievements");
    Tap("AchivementPopup/achievements");
    EXPECT_EQ(TextOf("AchievementsScreen/countText"), "2 / 18");
    Back();
    EXPECT_FALSE(IsShowing("AchievementsScreen"));
    EXPECT_TRUE(IsShowing("AchivementPopup"));
}

TEST_F(ServiceScreens, TheLeaderboardsOpenOnlyOnceBothSumsAreReported)
{
    StartInLobby([](server::Arranger& account) {
        for (const uint16_t fishID : {1, 1, 5}) account.LandFish(fishID);
    });
    OpenFromSideMenu(*this, "achievements");
    Platform::Games().SetAvailable(false);
    Tap("AchivementPopup/leaderboards");
    ExpectBox("unstablenetwork");
    Tap("MessageBox/okButton");
    EXPECT_FALSE(IsShowing("LeaderboardsScreen") || IsShowing("MessageBox"));

    Platform::Games().SetAvailable(true);
    Tap("AchivementPopup/leaderboards");
    EXPECT_EQ(TextOf("LeaderboardsScreen/catchList/scoreText"), "3");
    int points = 0;
    for (const auto& bait : Inventory::Instance().MyBaits()) points += bait->BestPoint();
    EXPECT_EQ(TextOf("LeaderboardsScreen/pointList/scoreText"), Thousands(points));
}

TEST_F(ServiceScreens, AnAdvertRewardsOnceAndOnlyWhenWatchedToTheEnd)
{
    StartInLobby();
    ClosePopups();
    std::vector<bool> outcomes;
    const auto show = [&] {
        Wait(0.5f);
        AdsManager::Instance().ShowRewardedAd(AdType::FREE_BAIT, [&](bool earned) { outcomes.push_back(earned); });
        WaitFor("AdvertScreen/countdown");
    };
    show();
    Tap("AdvertScreen/close");
    show();
    Back();
    EXPECT_FALSE(IsShowing("MessageBox")) << "the lobby heard the Back key";
    show();
    WatchAdvert();
    EXPECT_THAT(outcomes, ElementsAre(false, false, true));
    EXPECT_FALSE(IsShowing("fader"));
}

} // namespace

} // namespace tw
