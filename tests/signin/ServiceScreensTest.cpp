/*
 * Checks the screens around the game's services: achievement banners and their list, leaderboards
 * and rewarded adverts. The banner tests unlock an achievement and then compare the card's bounds
 * with those of other widgets, frame by frame and at several screen sizes, until the card is gone.
 * The other tests switch the service off and on, or end an advert in different ways, and read what
 * the screens and callbacks report.
 */
#include "engine/ui/Canvas.h"
#include "foundation/Achievements.h"
#include "player/ads/AdsManager.h"
#include "player/inventory/Inventory.h"
#include "rival/Contests.h"
#include "signin/SignInSteps.h"
#include "ui/popups/ToastManager.h"

namespace tw {

namespace {

using testing::ElementsAre;

using ServiceScreens = Play;

TEST_F(ServiceScreens, AchievementsAreAnnouncedInTurnAndListedAfterARestart)
{
    using namespace Achievements;
    StartInLobby();
    // Both are unlocked without a frame between them, so the second banner has to wait for the
    // first.
    for (const auto id : {achievement_grade_b, achievement_discovery}) Unlock(id);
    for (const auto id : {achievement_grade_b, achievement_discovery})
        WaitFor("AchievementBanner/=" + Localization::Get(id));
    WaitUntilGone("AchievementBanner/card");

    Restart();
    OpenFromSideMenu(*this, "achievements");
    Tap("AchivementPopup/achievements");
    // The count is read after a restart, so both unlocks were kept.
    EXPECT_EQ(TextOf("AchievementsScreen/countText"), "2 / 18");
    Back();
    EXPECT_FALSE(IsShowing("AchievementsScreen"));
    EXPECT_TRUE(IsShowing("AchivementPopup"));
}

// The banner comes on first visits, over whatever screen the player is on, often beside a toast.
TEST_F(ServiceScreens, AnAchievementIsAnnouncedClearOfTitlesCountersAndToasts)
{
    using namespace Achievements;
    StartInLobby(Contender);
    ClosePopups();
    const std::pair<const char*, std::vector<std::string>> screens[]{
        {"MainUI", {"MainUI/CurrencyBar", "MainUI/ChampInfo"}}, {"ChampUI", {"ChampUI/topBar"}}};
    // One ID is used up for each pass, 2 screens by 3 sizes making 6, because an achievement
    // already unlocked would bring no new banner. Another screen or size needs more IDs here.
    const std::string_view ids[]{achievement_grade_b,          achievement_discovery, achievement_novice_angler,
                                 achievement_common_tidewhirl, achievement_full_load, achievement_how_to_win};
    const std::string_view* next = ids;
    for (const auto& [screen, covered] : screens) {
        if (std::string(screen) == "ChampUI") EnterChampionship(*this);
        for (const Vec2& size : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2560, 1080}}) {
            Canvas::SetScreenSize(size);
            Settle();
            ToastManager::Instance()->SetToast("Saved");
            Unlock(*next++);
            WaitFor("AchievementBanner/card");
            // The card is measured in every frame it shows, so the places it passes through count
            // as well as the one where it rests.
            for (; IsShowing("AchievementBanner/card"); Frames()) {
                const Rect card = Find<Widget>("AchievementBanner/card").CanvasBounds();
                for (const std::string& path : covered)
                    EXPECT_TRUE(card.Intersection(Find<Widget>(path).CanvasBounds()).Empty())
                        << path << " at " << size.x << "x" << size.y;
                // The toast may go before the card does, and looking it up is only meaningful
                // while it shows.
                if (IsShowing("ToastElement"))
                    EXPECT_TRUE(card.Intersection(Find<Widget>("ToastElement").CanvasBounds()).Empty())
                        << screen << " at " << size.x << "x" << size.y;
            }
        }
    }
}

// An achievement often comes with a popup, as the championship's first visit with its gift, whose OK stands low, where
// the banner does; over a popup, the banner stands at the top.
TEST_F(ServiceScreens, AnAchievementThatComesWithAPopupIsAnnouncedClearOfItsButtons)
{
    using namespace Achievements;
    const std::pair<Vec2, std::string_view> cases[]{{{1280, 720}, achievement_grade_b},
                                                    {{1024, 768}, achievement_discovery},
                                                    {{2560, 1080}, achievement_novice_angler}};
    for (const auto& [size, id] : cases) {
        // Starts over for each size, because the gift popup belongs to the first visit.
        StartInLobby(Contender);
        ClosePopups();
        Canvas::SetScreenSize(size);
        Settle();
        Tap("MainUI/ChampInfo");
        WaitFor("RewardPopup/ok");
        Unlock(id);
        WaitFor("AchievementBanner/card");
        // The popup is left unconfirmed, so its button stays in place for as long as the card is
        // measured.
        for (; IsShowing("AchievementBanner/card"); Frames()) {
            const Rect card = Find<Widget>("AchievementBanner/card").CanvasBounds();
            EXPECT_TRUE(card.Intersection(Find<Widget>("RewardPopup/ok").CanvasBounds()).Empty())
                << size.x << "x" << size.y;
        }
    }
}

TEST_F(ServiceScreens, TheLeaderboardsOpenOnlyOnceBothSumsAreReported)
{
    StartInLobby([](server::Arranger& account) {
        // Fish 1 is landed twice and fish 5 once. The catch score must be 3, the number of
        // catches, not 2, the number of kinds.
        for (const uint16_t fishID : {1, 1, 5}) account.LandFish(fishID);
    });
    OpenFromSideMenu(*this, "achievements");
    // With the service off, the button must end in one box and leave no half-opened screen behind
    // it.
    Platform::Games().SetAvailable(false);
    Tap("AchivementPopup/leaderboards");
    ExpectBox("unstablenetwork");
    Tap("MessageBox/okButton");
    EXPECT_FALSE(IsShowing("LeaderboardsScreen") || IsShowing("MessageBox"));

    Platform::Games().SetAvailable(true);
    Tap("AchivementPopup/leaderboards");
    EXPECT_EQ(TextOf("LeaderboardsScreen/catchList/scoreText"), "3");
    // The expected points are added up from the best of each bait the player owns, so they follow
    // the account instead of a fixed number.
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
        // The callback writes down each outcome, so a reward given twice would show as an extra
        // entry in the list.
        AdsManager::Instance().ShowRewardedAd(AdType::FREE_BAIT, [&](bool earned) { outcomes.push_back(earned); });
        WaitFor("AdvertScreen/countdown");
    };
    show();
    Tap("AdvertScreen/close");
    show();
    // The Back key must close the advert just as its button does, without a reward, and must not
    // reach the lobby beneath, which would answer with a box.
    Back();
    EXPECT_FALSE(IsShowing("MessageBox")) << "the lobby heard the Back key";
    show();
    WatchAdvert();
    EXPECT_THAT(outcomes, ElementsAre(false, false, true));
    EXPECT_FALSE(IsShowing("fader"));
}

} // namespace

} // namespace tw
