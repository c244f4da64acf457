/*
 * Checks what the game fetches when the lobby is entered, and that the sea takes no cast before
 * the lobby is ready. Tests launch the game, change fishery or re-enter after a battle, then
 * compare the recorded exchanges with the syncs expected for that way in. Arrive gives most tests
 * a quiet lobby and an empty record to start from. Answers can be delayed, refused or lost to
 * reach the states in between.
 */
#include "battle/Battle.h"
#include "battle/BattleUI.h"
#include "battle/fish/FishData.h"
#include "battle/reel/ReelController.h"
#include "data/GameManager.h"
#include "foundation/UtcTime.h"
#include "player/store/Store.h"
#include "support/Play.h"
#include "ui/UIManager.h"

namespace tw {

using testing::ElementsAre;

namespace {

class LobbyEntry : public Play {
protected:
    /// The lobby's syncs since the last call, in the order that they were sent.
    std::vector<Endpoint> TakeSyncs()
    {
        using namespace Packet;
        constexpr std::array SYNCS{QUEST_SYNC, EVENT_LIST,    PASS_SYNC,    MINIGAME_REWARD, FISHERY_REWARD_SYNC,
                                   MY_CHAMP,   AQUARIUM_SYNC, PRODUCT_LIST, STARTER_PACKS};
        std::vector<Endpoint> sent;
        // Taking the list leaves it empty, so exchanges that are not syncs are dropped too, and a
        // test that needs them has to look before calling this.
        for (const Exchange& exchange : std::exchange(exchanges, {}))
            if (std::ranges::count(SYNCS, exchange.endpoint)) sent.push_back(exchange.endpoint);
        return sent;
    }

    // Fishery 200 is opened so that tests can travel there, and the launch's own syncs are
    // discarded so that the next TakeSyncs reports only later ones.
    void Arrive()
    {
        StartInLobby([](server::Arranger& account) {
            account.SkipTutorial();
            account.OpenFishery(200);
        });
        ClosePopups();
        TakeSyncs();
    }

    void ComeBackFromABattle()
    {
        // Enters the lobby directly, with no fight, then leaves half a second for the answers.
        BattleUI::Instance()->EnterLobby();
        Wait(0.5f);
    }
};

} // namespace

TEST_F(LobbyEntry, TheLobbyWaitsForAllNineSyncs)
{
    latencyFrames = 20;
    Launch();
    WaitUntil([this] { return !Sent(Packet::QUEST_SYNC).empty(); }, "the quest sync", 30);
    // Ten frames after the quest sync no answer is due yet, so the eight syncs seen here were sent
    // without waiting for one another.
    Frames(latencyFrames / 2);
    EXPECT_THAT(TakeSyncs(), ElementsAre(Packet::QUEST_SYNC, Packet::EVENT_LIST, Packet::PASS_SYNC,
                                         Packet::MINIGAME_REWARD, Packet::FISHERY_REWARD_SYNC, Packet::MY_CHAMP,
                                         Packet::AQUARIUM_SYNC, Packet::PRODUCT_LIST));
    // This makes thirty frames, past the first answers but not past the one to the starter pack
    // sync, so the lobby must still be loading.
    Frames(latencyFrames);
    EXPECT_THAT(TakeSyncs(), ElementsAre(Packet::STARTER_PACKS));
    EXPECT_TRUE(UIManager::Instance()->IsLoading());
    EXPECT_FALSE(IsShowing("MainUI/cast"));

    WaitForLobby();
    EXPECT_TRUE(IsShowing("MainUI/cast"));
}

// A refused store, aquarium, championship, pass, mini-game or starter pack sync still counts: the lobby opens on what
// the model had before, with no box in the way.
TEST_F(LobbyEntry, ARefusedSyncCountsAndItsModelKeepsWhatItHad)
{
    using namespace Packet;
    Arrive();
    const size_t products = Store::Instance().MainStoreList().size();
    ASSERT_GT(products, 0u);
    // These four are among the syncs that a change of fishery sends, so the refusals are met on
    // the way to 200.
    for (const Endpoint refused : {PRODUCT_LIST, AQUARIUM_SYNC, MY_CHAMP, STARTER_PACKS})
        AnswerNext(refused, {{"ret", 2}});
    UIManager::Instance()->GoBattle(200, GameMode::PVE);
    WaitUntilGone("MainUI/cast");
    WaitForLobby();
    EXPECT_FALSE(IsShowing("MessageBox"));
    EXPECT_TRUE(IsShowing("MainUI/cast"));
    EXPECT_EQ(Store::Instance().MainStoreList().size(), products);

    // The pass and mini-game syncs are not sent on a change of fishery, so these refusals need a
    // fresh launch, and each is set up before it.
    for (const Endpoint refused : {PASS_SYNC, MINIGAME_REWARD, PRODUCT_LIST}) {
        Quit();
        AnswerNext(refused, {{"ret", 2}});
        Launch();
        WaitForLobby();
        EXPECT_FALSE(IsShowing("MessageBox")) << refused.packet;
    }
}

TEST_F(LobbyEntry, AChangeOfFisherySyncsOnlyWhatBelongsToOne)
{
    Arrive();
    UIManager::Instance()->GoBattle(200, GameMode::PVE);
    WaitUntilGone("MainUI/cast");
    WaitForLobby();
    EXPECT_THAT(TakeSyncs(), ElementsAre(Packet::FISHERY_REWARD_SYNC, Packet::MY_CHAMP, Packet::AQUARIUM_SYNC,
                                         Packet::PRODUCT_LIST, Packet::STARTER_PACKS));
}

TEST_F(LobbyEntry, ANewDayLogsInAgainAndSyncsWhatHasChanged)
{
    Arrive();
    const int64_t midnight = GameManager::DayInitTime();
    // Stops one millisecond short of the day's boundary, where entering the lobby must load
    // nothing; the next millisecond crosses it.
    SkipTime(midnight - 1 - UtcTime::NowMillis());
    BattleUI::Instance()->EnterLobby();
    EXPECT_FALSE(UIManager::Instance()->IsLoading());

    SkipTime(1);
    ComeBackFromABattle();
    EXPECT_EQ(Sent(Packet::GAME_LOGIN).size(), 1u);
    // Unlike ElementsAre, this ignores order and allows further syncs.
    EXPECT_THAT(TakeSyncs(), testing::IsSupersetOf({Packet::QUEST_SYNC, Packet::EVENT_LIST, Packet::PASS_SYNC,
                                                    Packet::MY_CHAMP, Packet::PRODUCT_LIST}));
    // The boundary has to move on by exactly one day.
    EXPECT_EQ(GameManager::DayInitTime(), midnight + MILLIS_PER_DAY);
    EXPECT_FALSE(UIManager::Instance()->IsLoading());
}

TEST_F(LobbyEntry, ARefusedLoginOnANewDayLeadsToTheTitle)
{
    Arrive();
    // A whole day passes the next boundary whatever the time is now.
    SkipTime(MILLIS_PER_DAY);
    AnswerNext(Packet::GAME_LOGIN, {{"ret", 3}});
    ComeBackFromABattle();
    EXPECT_TRUE(UIManager::Instance()->OnEntry());
}

TEST_F(LobbyEntry, OnlyTheThirdFightAtTheFirstFisheryFetchesTheStarterPack)
{
    Arrive();
    for (const int fights : {2, 3, 4}) {
        FishData::FishingCount = fights;
        ComeBackFromABattle();
        // The comparison with 3 yields 1 or 0, so exactly one fetch is expected at three fights
        // and none at two or four.
        EXPECT_EQ(std::ranges::count(TakeSyncs(), Packet::STARTER_PACKS), fights == 3) << fights;
        ClosePopups();
    }
}

TEST_F(LobbyEntry, TheOldSeaTakesNoCastOnceTheGameHasSetOffForAnotherFishery)
{
    // The old lobby still shows while the gear of the next fishery is fetched and its scene loads, and the fish that
    // a cast would draw now belong to the next fishery.
    Arrive();
    UIManager::Instance()->GoBattle(200, GameMode::PVE);
    // No frame has run since GoBattle, so the refusal has to take effect at once and not when the
    // scene changes.
    EXPECT_FALSE(BattleUI::Instance()->reelController->StartCasting());
    EXPECT_EQ(Battle::battleState, Battle::READY);

    WaitUntilGone("MainUI/cast");
    WaitForLobby();
    ClosePopups();
    EXPECT_TRUE(BattleUI::Instance()->reelController->StartCasting());
    EXPECT_EQ(Battle::battleState, Battle::CASTING);
}

TEST_F(LobbyEntry, TheSeaTakesNoCastUntilTheLobbyHasCome)
{
    // The box that offers to send a lost sync again lifts the loading cover, and bares the sea beneath the lobby.
    const auto flick = [] { Drag({640, 300}, {640, 560}); };
    bool flicked = false;
    // The flag is captured by reference, so aquarium syncs are lost until the flick has been tried
    // and delivered from then on.
    network = [&](Endpoint endpoint) {
        return endpoint == Packet::AQUARIUM_SYNC && !flicked ? Fate::LOST : Fate::DELIVERED;
    };
    Launch();
    Tap("MessageBox/yesButton");
    flick();
    flicked = true;
    EXPECT_EQ(Battle::battleState, Battle::READY);

    WaitForLobby();
    ClosePopups();
    // The same gesture that did nothing before now casts, which shows that the first one was
    // refused and not merely too short.
    flick();
    EXPECT_EQ(Battle::battleState, Battle::CASTING);
}

} // namespace tw
