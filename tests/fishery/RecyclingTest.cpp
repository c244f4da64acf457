/*
 * Plays the crate stacking game from the minigame popup to its reward, after testing the crane's
 * arithmetic on its own. The Recycling fixture notes the gold before a game, and Earned measures
 * against that. Expected rewards follow one sum: 50 for the game plus 5 for each crate dropped,
 * including one that topples or misses. The window tests use their own fixture, because the screen
 * size must be set before the lobby starts.
 */
#include "data/GameManager.h"
#include "driver/Stacking.h"
#include "engine/gfx/Bitmap.h"
#include "fishery/recycling/BoxMaker.h"
#include "fishery/recycling/RecyclingGame.h"
#include "platform/AdsService.h"
#include "player/event/GameEventManager.h"
#include "player/user/UserData.h"
#include "support/Play.h"

namespace tw {

namespace {

class Recycling : public Play {
protected:
    void SetUp() override
    {
        StartInLobby([](server::Arranger& account) { account.SkipTutorial(); });
        ClosePopups();
        gold = UserData::Instance().Gold();
        Tap("MainUI/minigame");
    }

    // Goes through the running game's instance, so call it only once a game has been started.
    static RecyclingGame::GameState State() { return RecyclingGame::Instance()->State(); }
    // The current gold is read on each call while the starting figure stays in the fixture, so
    // this also works after a restart.
    int64_t Earned() const { return UserData::Instance().Gold() - gold; }

    int64_t gold = 0;
};

} // namespace

TEST(RecyclingCrane, TheRollPicksAPatternWhoseSpeedGrowsWithEveryBox)
{
    // The second numbers are weights that add up to 50, 80 and 100. A roll belongs to the first
    // total above it: 49 is below 50 and gives index 0, while 50 is not and gives index 1.
    const std::vector<RecyclingGame::patternInfo> patterns{{1, 50}, {2, 30}, {3, 20}};
    for (const auto& [roll, pattern] : {std::pair{0, 0u}, {49, 0u}, {50, 1u}, {79, 1u}, {80, 2u}, {99, 2u}})
        EXPECT_EQ(RecyclingGame::ChoosePattern(patterns, roll), pattern) << roll;
    EXPECT_EQ(RecyclingGame::CraneSpeed(100, 0), 100);
    EXPECT_EQ(RecyclingGame::CraneSpeed(100, 4), 113);
}

TEST_F(Recycling, ATowerScrollsTheViewAndTheBoxThatTopplesStillPays)
{
    Tap("RecyclingGamePopup/start");
    const float standAtStart = WaitFor("RecyclingGame/stand").Position().y;
    for (int i = 0; i < 6; ++i) Stacking::DropAt(0);
    Wait(1.5f);
    EXPECT_EQ(State(), RecyclingGame::GameState::PLAY);
    // The stand has to sink by more than 300 as the view climbs with the tower.
    EXPECT_LT(WaitFor("RecyclingGame/stand").Position().y, standAtStart - 300);

    // The drop that follows needs a running game, so escape must not end it.
    PressKey(Key::ESCAPE);
    Stacking::DropAt(110);
    // Six stacked crates and the one that topples make seven: 50 + 7 * 5 = 85.
    WaitFor("MinigameRewardPopup/sum/=85", 20);
    WaitFor("MinigameRewardPopup/plain/claim");
    // Going back must not throw away an unclaimed reward; the claim button is tapped right after.
    Back();
    Tap("MinigameRewardPopup/plain/claim");
    EXPECT_EQ(Earned(), 50 + 5 * 7);

    Tap("MinigameRewardPopup/plain/ok");
    WaitUntilGone("RecyclingGame");
    Restart();
    ClosePopups();
    Tap("MainUI/minigame");
    EXPECT_EQ(Earned(), 85);
    const std::string countdown = TextOf("slot[0]/countdown");
    Wait(2);
    // This compares text, which works as long as the digits keep their width: "09:58" sorts before
    // "10:00".
    EXPECT_LT(TextOf("slot[0]/countdown"), countdown);

    Tap("RecyclingGamePopup/start");
    Stacking::MissAndWaitForReward();
    Tap("MinigameRewardPopup/plain/claim");
    // The slot used by the first game is still counting down, so the second claim must name slot
    // 2.
    EXPECT_EQ(Sent(Packet::MINIGAME_REWARD).back().Get<int>("getIDX"), 2);
}

TEST_F(Recycling, AWellAimedTowerStandsToTheLastBox)
{
    Tap("RecyclingGamePopup/start");
    for (int i = 0; i < 20; ++i) Stacking::DropAt(0);
    EXPECT_EQ(State(), RecyclingGame::GameState::PLAY);
    WaitFor("RecyclingGame/=Finished!", 5);
    // All twenty crates count: 50 + 20 * 5 = 150.
    WaitFor("MinigameRewardPopup/plain/=150", 20);
}

TEST_F(Recycling, ALostCrateEndsTheGameAndTheBannerSaysSo)
{
    Tap("RecyclingGamePopup/start");
    Stacking::DropAt(250);
    WaitFor("RecyclingGame/=Crate lost!", 2);
    EXPECT_FALSE(IsShowing("RecyclingGame/=Finished!"));
    // The lost crate is paid as well, so a single miss gives 50 + 5.
    WaitFor("MinigameRewardPopup/sum/=55", 20);
}

TEST_F(Recycling, TheSumKeepsTheFiguresThatItAddsUp)
{
    Tap("RecyclingGamePopup/start");
    for (int i = 0; i < 3; ++i) Stacking::DropAt(0);
    // Skipping a minute runs into the time limit with three crates stacked, for 50 + 3 * 5 = 65.
    SkipTime(60'000);
    WaitFor("MinigameRewardPopup/sum/=65", 20);
    const auto texts = TextsIn("MinigameRewardPopup/sum");
    EXPECT_THAT(texts, testing::Contains("50"));
    EXPECT_THAT(texts, testing::Contains("3"));
    // Contains compares whole texts, so "50" does not match "0". A figure that was reset or left
    // at its start value would.
    EXPECT_THAT(texts, testing::Not(testing::Contains("0")));
}

class RecyclingWindow : public Play, public testing::WithParamInterface<glm::ivec2> {};

TEST_P(RecyclingWindow, TheTopOfATallTowerStaysInViewUnderTheCrane)
{
    screenSize = GetParam();
    StartInLobby([](server::Arranger& account) { account.SkipTutorial(); });
    ClosePopups();
    Tap("MainUI/minigame");
    Tap("RecyclingGamePopup/start");
    const Rect yard = Find<Widget>("RecyclingGame/yard").CanvasBounds();
    const Node& hook = WaitFor("RecyclingGame/boxRoot");
    // The offsets cancel out over the run, so the tower sways without leaning to one side. Fifteen
    // drops stay short of the twenty that finish a game, which must still be in play at the end.
    for (const float x : {0, 10, -10, 15, -15, 5, -5, 10, -10, 0, 15, -15, 5, -5, 0}) {
        Stacking::DropAt(x);
        Wait(1.2f);
        // Starting from the yard's lower edge, this finds the top of the highest crate. It must
        // lie above the lowest quarter of the yard and below the hook, or the view has scrolled
        // too far or too little.
        float top = yard.min.y;
        for (const BoxMaker* box : Find<Node>("RecyclingGame/bottomTrans").GetAllInChildren<BoxMaker>())
            top = std::max(top, Ref<Widget>(box->Get<Widget>())->CanvasBounds().max.y);
        EXPECT_GT(top, yard.min.y + yard.Size().y / 4) << x;
        EXPECT_LT(top, hook.Position().y) << x;
    }
    EXPECT_EQ(RecyclingGame::Instance()->State(), RecyclingGame::GameState::PLAY);

    // In view is not enough: the highest crate must be drawn, which only a picture tells.
    Node* highest = nullptr;
    for (BoxMaker* box : Find<Node>("RecyclingGame/bottomTrans").GetAllInChildren<BoxMaker>())
        if (!highest || box->GetNode().Position().y > highest->Position().y) highest = &box->GetNode();
    // The two pictures differ by that one crate. Equal pixels would mean that it was in place but
    // not drawn, or hidden behind something.
    const Bitmap shown = Screenshot();
    highest->SetActive(false);
    const Bitmap hidden = Screenshot();
    highest->SetActive(true);
    EXPECT_TRUE(shown.pixels != hidden.pixels);
}

INSTANTIATE_TEST_SUITE_P(Shapes, RecyclingWindow,
                         testing::Values(glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{2560, 1080}),
                         [](const auto& shape) { return fmt::format("{}x{}", shape.param.x, shape.param.y); });

TEST_F(Recycling, TheTimeLimitEndsAnIdleGameAndARefusedClaimCanBeRepeated)
{
    Tap("RecyclingGamePopup/start");
    // Time is skipped only once the game is in play, so that the skipped minute counts against its
    // limit.
    WaitUntil([] { return State() == RecyclingGame::GameState::PLAY; }, "the first crane");
    SkipTime(60'000);
    WaitFor("RecyclingGame/=Time's up!", 2);
    WaitFor("MinigameRewardPopup/plain/claim", 20);

    AnswerNext(Packet::MINIGAME_REWARD, {{"ret", 3}});
    Tap("MinigameRewardPopup/plain/claim");
    EXPECT_FALSE(IsShowing("MinigameRewardPopup/ok"));
    Tap("MinigameRewardPopup/plain/claim");
    // The refused claim paid nothing and the repeated one paid once: 50 for a game without a
    // crate.
    EXPECT_EQ(Earned(), 50);
}

TEST_F(Recycling, WithoutAFreeSlotNoGameStartsUntilACountdownEnds)
{
    Back();
    const int64_t soon = UtcTime::NowMillis() + 6000;
    AnswerNext(
        Packet::MINIGAME_REWARD,
        {{"ret", 1}, {"SlotAbleTime1", soon + 60'000}, {"SlotAbleTime2", soon}, {"SlotAbleTime3", soon + 60'000}});
    // This call picks up the answer prepared above, so it has to come after it. All three slots
    // are then resting, the second for about 6 seconds and the others a minute longer.
    GameEventManager::Instance().SyncRecyclingGmae({});
    Tap("MainUI/minigame");
    EXPECT_TRUE(Find<Pressable>("RecyclingGamePopup/start").Dimmed());
    Tap("RecyclingGamePopup/start");
    WaitFor("Toasts/=All slots are resting. Come back soon!");

    // Slots are counted from 0 on screen, so this is the one set by SlotAbleTime2. The extra frame
    // lets the start button catch up with it.
    WaitUntilGone("slot[1]/BlockingGO");
    Frames(1);
    EXPECT_FALSE(Find<Pressable>("RecyclingGamePopup/start").Dimmed());
    Tap("RecyclingGamePopup/start");
    WaitFor("RecyclingGame");
}

TEST_F(Recycling, AWatchedAdvertDoublesTheGold)
{
    GameManager::OnGameBaseInfoSync({1, {{"minigameAdRatio", 100}}, {}});
    Tap("RecyclingGamePopup/start");
    Stacking::MissAndWaitForReward();
    // The first advert is closed early and must pay nothing, which the check at the top of the
    // second round confirms. The claim button must also still work for the advert that is watched
    // to the end.
    for (const bool watchedToEnd : {false, true}) {
        EXPECT_EQ(Earned(), 0);
        Platform::Ads().SetPresenter([=](const auto& card) { card->Close(watchedToEnd); });
        Tap("MinigameRewardPopup/doubled/claim");
        Wait(1);
    }
    WaitFor("MinigameRewardPopup/doubled/ok");
    // One missed crate earns 55, and the advert doubles it to 110.
    EXPECT_EQ(Earned(), 2 * 55);
}

} // namespace tw
