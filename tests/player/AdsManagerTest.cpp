/*
 * Drives AdsManager with the fixture in the viewer's place: the presenter hands over each shown
 * card, and the test closes it. The answers to callbacks gather in one list in the order they
 * come, so a test can tell a missing or doubled answer from a wrong one. Loads and shows need
 * Settle to run their course, which is why Start settles before a test asks for an advert.
 */
#include "player/ads/AdsManager.h"

#include "platform/AdsService.h"
#include "player/PlayerTest.h"

namespace tw {
namespace {

using namespace testing;
using enum AdType;
using enum AdsManager::AdStatus;

class Adverts : public PlayerTest {
protected:
    Adverts()
    {
        Platform::Ads().SetPresenter([this](std::shared_ptr<AdCard> shown) { card = std::move(shown); });
    }

    static AdsManager& Ads() { return AdsManager::Instance(); }

    static void Start(AdsManager::AdStatus status)
    {
        Ads().InitAdStatus(status);
        Settle();
    }

    AdsManager::Outcome Note()
    {
        return [this](bool outcome) { outcomes.push_back(outcome); };
    }

    // One sign is enough to count as covered, so EXPECT_FALSE(Covered()) demands that fader, music
    // pause and the manager's own flag have all gone.
    bool Covered() const { return screens->fader || screens->musicPaused || Ads().CheckShowAd(); }

    void CloseCard(bool watchedToEnd)
    {
        // The card reaches the presenter only while settling, so this must come before the card is
        // used.
        Settle();
        EXPECT_TRUE(screens->fader && screens->musicPaused && Ads().CheckShowAd());
        card->Close(watchedToEnd);
        Settle();
        EXPECT_FALSE(Covered());
    }

    std::shared_ptr<AdCard> card;
    std::vector<bool> outcomes;
};

TEST_F(Adverts, ARewardedAdvertAnswersOnceHoweverItEndsAndIsLoadedAgain)
{
    Start(LIVE_REWARDED);
    for (const bool watched : {true, false}) {
        EXPECT_TRUE(Ads().ShowRewardedAd(FREE_BAIT, Note()));
        CloseCard(watched);
    }
    Platform::Ads().SetShowsFail(true);
    // The request is accepted although the show then fails, and the failure arrives as the third
    // answer, false.
    EXPECT_TRUE(Ads().ShowRewardedAd(FREE_BAIT, Note()));
    Settle();
    EXPECT_THAT(outcomes, ElementsAre(true, false, false));
    EXPECT_FALSE(Covered());
    EXPECT_TRUE(Ads().CheckAdLoaded(FREE_BAIT));
    EXPECT_FALSE(Ads().InterstitialAdEnabled());
}

TEST_F(Adverts, ASecondTapDoesNotCostTheFirstItsReward)
{
    Start(TEST);
    EXPECT_TRUE(Ads().ShowRewardedAd(FREE_BAIT, Note()));
    EXPECT_FALSE(Ads().ShowRewardedAd(FREE_GACHA, Note()));
    CloseCard(true);
    // The refused second request answers false at once, while the first still waits for its card
    // to close, hence false before true.
    EXPECT_THAT(outcomes, ElementsAre(false, true));
}

TEST_F(Adverts, AFailedLoadIsRetriedOnlyByTheNextRequest)
{
    Platform::Ads().SetLoadsFail(true);
    Start(LIVE_ALL);
    Platform::Ads().SetLoadsFail(false);
    Settle();
    EXPECT_FALSE(Ads().CheckAdLoaded(FREE_ITEM));

    // Both requests are refused, but only the rewarded one answers, with false. They also set off
    // the new load that settling alone did not.
    EXPECT_FALSE(Ads().ShowRewardedAd(FREE_ITEM, Note()));
    EXPECT_FALSE(Ads().ShowInterstitialAd(BATTLE_RESULT, Note()));
    EXPECT_THAT(screens->toasts, ElementsAre(Localization::Get("ad_fail")));
    Settle();
    EXPECT_TRUE(Ads().CheckAdLoaded(FREE_ITEM));

    EXPECT_TRUE(Ads().ShowInterstitialAd(BATTLE_RESULT));
    CloseCard(true);
    EXPECT_THAT(outcomes, ElementsAre(false));
}

TEST_F(Adverts, AnInterstitialCallsBackOnlyWhenItWasShown)
{
    EXPECT_FALSE(Ads().ShowInterstitialAd(BATTLE_RESULT, Note()));
    EXPECT_THAT(screens->toasts, SizeIs(1));
    Start(LIVE_ALL);
    EXPECT_TRUE(Ads().ShowInterstitialAd(BATTLE_RESULT, Note()));
    // Closing early still gives true here: for an interstitial it counts that it was shown, not
    // that it was watched to the end.
    CloseCard(false);

    Platform::Ads().SetShowsFail(true);
    EXPECT_TRUE(Ads().ShowInterstitialAd(BATTLE_RESULT, Note()));
    Settle();
    EXPECT_THAT(outcomes, ElementsAre(true, false));
}

TEST_F(Adverts, APlayerFreeOfAdvertsIsRewardedAtOnce)
{
    Ads().InitAdStatus(LIVE_ALL);
    Ads().SetAdFree(true);
    // The player becomes free of adverts before the loads have settled, so none is ready
    // afterwards, and the reward comes without a card.
    Settle();
    EXPECT_TRUE(Ads().ShowRewardedAd(FREE_ITEM, Note()));
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_FALSE(Covered());
    EXPECT_FALSE(Ads().InterstitialAdEnabled());
    EXPECT_FALSE(Ads().ShowInterstitialAd(GAME_RESUME)) << "nothing was loaded";
}

TEST_F(Adverts, ANewLoginDropsTheLoadsUnderWay)
{
    Ads().InitAdStatus(LIVE_ALL);
    // A single pump leaves the first login's loads unfinished. Were they kept, the interstitial
    // would be ready after the second login, which loads rewarded adverts only.
    Platform::Pump();
    Start(LIVE_REWARDED);
    EXPECT_FALSE(Ads().ShowInterstitialAd(GAME_RESUME));
    EXPECT_TRUE(Ads().ShowRewardedAd(FREE_ITEM));
}

} // namespace
} // namespace tw
