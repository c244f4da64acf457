/*
 * Plays the tutorial through the real screens and checks where it leads, what it saves and pays,
 * and where its pages and talks stand. The pupil follows the guide up to a given step or
 * condition, and a test then looks at the scene, disturbs the fight or the network, or restarts.
 * Steps are numbered, and the account keeps the one to resume from, so a test can begin midway by
 * storing a step before the game starts. Each PlayTo goes on from where the last one stopped, so
 * the order of steps within a test matters.
 */
#include "battle/BattleUI.h"
#include "battle/fish/FishData.h"
#include "battle/reel/FeverGauge.h"
#include "battle/reel/FishStateIndicator.h"
#include "core/rules/GuideRules.h"
#include "data/GameManager.h"
#include "driver/Pupil.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "foundation/Localization.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "support/Play.h"
#include "tutorial/GuideManager.h"
#include "tutorial/talk/TalkEvent.h"
#include "ui/UIManager.h"
#include "ui/stack/StackManager.h"

#include <set>

namespace tw {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Ne;
using testing::Not;

// Anything but 1, the value that Granted counts as a success.
constexpr int REFUSED = 9;

class Guide : public Play {
protected:
    // Set in the constructor, so it is in place before a test starts the game.
    Guide() { serverOptions.settings.tutorial = true; }

    void StartAt(int32_t savedID)
    {
        // The step is stored in the account on the server, and the game learns it on the way to
        // the lobby.
        StartInLobby([=](server::Arranger& account) { account.SetGuideStep(savedID); });
    }

    /// The values of that key in the requests that the server granted.
    std::vector<int32_t> Granted(Endpoint endpoint, std::string_view key) const
    {
        // Kept in the order of sending, with repeats, so a test can compare the whole history.
        std::vector<int32_t> values;
        for (const Exchange& exchange : exchanges)
            if (exchange.endpoint == endpoint && exchange.reply["ret"] == 1)
                values.push_back(exchange.request.Get<int32_t>(key));
        return values;
    }

    // Compares with the localized text of the key, so a change of wording does not break a test.
    static void ExpectLine(std::string_view key) { EXPECT_EQ(TextOf("talkBox/text_talk"), Localization::Get(key)); }

    // What a finished tutorial leaves behind: the final save, and the upgraded bait and better
    // line that the player was led to.
    static void ExpectGraduation()
    {
        EXPECT_EQ(GuideManager::SavedGuideID(), Rules::GUIDE_FINISHED);
        EXPECT_EQ(Inventory::Instance().EquippedBait()->Level(), 2);
        EXPECT_EQ(Inventory::Instance().EquippedLine()->GearType(), GearGradeType::B);
    }

    // Returns as soon as the fish is out of range; the caller plays on to see what the loss leads
    // to.
    void LoseTheFish()
    {
        pupil.PlayUntil([] { return Battle::battleState == Battle::BATTLE; });
        BattleUI::Instance()->fishStateIndicator->SetCurrentDistance(1000);
    }

    /// Has the next such request refused, and follows the error to the title and back.
    void RefuseAndResume(Endpoint endpoint, int32_t resumesAt)
    {
        // Set up before playing on, so that the pupil itself runs into the refusal.
        AnswerNext(endpoint, {{"ret", REFUSED}});
        pupil.PlayUntil([] { return IsShowing("MessageBox"); });
        EXPECT_THAT(TextsIn("MessageBox"), Contains(Localization::Get("guide_refused")));
        Tap("MessageBox/=OK");
        WaitUntil([] { return UIManager::Instance()->OnEntry(); }, "the title");
        WaitUntilGone("GuidePages");
        WaitForLobby();
        // After the way through the title, the step is the one last saved, not the one that was
        // refused.
        EXPECT_EQ(CurrentStep(), resumesAt);
    }

    Pupil pupil;
};

// The full course, from a new account to graduation, without a restart in between.
TEST_F(Guide, ANewPlayerIsLedThroughEveryGuide)
{
    StartInLobby();
    pupil.PlayTo(111);
    EXPECT_THAT(TextsIn("CatchResult"), Contains("Red Snapper"));
    EXPECT_EQ(Battle::Instance()->fishData->attribute->Star(), 10);

    pupil.PlayTo(1004);
    EXPECT_FALSE(IsShowing("LockedUI[0]/blockingGo")) << "the items must be unlocked by now";
    pupil.PlayToTheEnd();
    ExpectGraduation();
    EXPECT_TRUE(UserData::Instance().GetExpItem(ExpItemType::WEIGHT).Checked());
    EXPECT_FALSE(Inventory::Instance().CheckCardpack());

    // The expected saves come from the rules' own table. Comparing whole lists shows that each
    // save was granted once and in order.
    std::vector<int32_t> saves;
    for (const auto& point : Rules::GUIDE_SAVE_POINTS) saves.push_back(point.saved);
    EXPECT_EQ(Granted(Packet::GUIDE_STEP, "guideStep"), saves);
    WaitFor("LevelUpPopup");

    // A finished tutorial must not begin again at the next start.
    Restart();
    EXPECT_FALSE(GuideManager::IsPlaying());
}

// Quits after every save point, and twice more while a gift is showing but not yet saved.
TEST_F(Guide, ResumesFromEverySaveAndPaysNothingTwice)
{
    StartInLobby();
    for (const auto& point : Rules::GUIDE_SAVE_POINTS) {
        // A quit between a gift and its save plays the gift's step again.
        if (point.reached == Rules::GUIDE_REWARD_BAIT || point.reached == Rules::GUIDE_REWARD_GOLD) {
            pupil.PlayUntil([] { return IsShowing("GuideRewardPopup"); });
            Restart();
        }
        pupil.PlayUntil([&] { return GuideManager::SavedGuideID() == point.saved; });
        Restart();
        // A finished tutorial has no current step, which reads as 0.
        ASSERT_EQ(CurrentStep(), point.saved == Rules::GUIDE_FINISHED ? 0 : point.saved);
    }
    ExpectGraduation();
    // Four grants in all, although two of the gift steps were played twice.
    EXPECT_THAT(Granted(Packet::GUIDE_REWARD, "rewardIdx"), ElementsAre(113, 611, 1002, 1102));
}

// The refusals follow the order in which the tutorial sends these requests, so each call goes on
// from where the last one resumed.
TEST_F(Guide, ARefusalLeadsToTheTitleAndTheTutorialResumes)
{
    StartAt(112);
    // The gift and the save after it both lead back to 112, as neither refusal lets the tutorial
    // save a later step.
    RefuseAndResume(Packet::GUIDE_REWARD, 112);
    RefuseAndResume(Packet::GUIDE_STEP, 112);
    RefuseAndResume(Packet::BAIT_UPGRADE, 201);
    RefuseAndResume(Packet::SELL_OR_KEEP, 401);

    // Skips ahead by storing a later step; the restart makes the game take it up.
    Account().SetGuideStep(501);
    Restart();
    RefuseAndResume(Packet::BUY_PRODUCT, 601);
    RefuseAndResume(Packet::EQUIP_GEAR, 601);
    // Getting to the next guide shows that the refusals left nothing stuck.
    pupil.PlayTo(701);
}

// Here the gift is granted and only equipping it is refused, so the popup must still offer its
// button and let the guide go on.
TEST_F(Guide, AGiftThatCannotBeEquippedCanStillBeClosed)
{
    StartAt(112);
    AnswerNext(Packet::EQUIP_GEAR, {{"ret", REFUSED}});
    pupil.PlayUntil([] { return IsShowing("GuideRewardPopup/ok"); });
    EXPECT_EQ(TextOf("GuideRewardPopup/ok"), "OK");
    pupil.PlayTo(201);
}

// Loses two first fights, one after the fever has begun and one before the fight is held, and then
// wins a third.
TEST_F(Guide, TheFirstFightIsHeldForTheFeverAndALossLeadsToAnotherCast)
{
    StartInLobby();
    // An angler who reels too little, so the fight lasts long enough to be held.
    pupil.style = Angler::Style::SLACK;
    pupil.PlayTo(108);
    EXPECT_TRUE(BattleUI::Instance()->BattleHold);
    EXPECT_FALSE(IsShowing("MainUI/exitBattle")) << "the tutorial's fights cannot be given up";
    Wait(1);
    // A tap on the reel must leave the talk's first line showing.
    TapAt(WaitFor("reel/knob").Position());
    Wait(1);
    ExpectLine("talk_108_1");

    pupil.PlayUntil([] { return BattleUI::Instance()->feverGauge->Fevering(); });
    EXPECT_EQ(CurrentStep(), 109);
    LoseTheFish();
    // From 109 the loss leads all the way back to the cast at 101.
    pupil.PlayTo(101);

    // Neither weak nor strong, so that the fight is not held however far the fish is.
    pupil.PlayUntil([] { return Battle::battleState == Battle::BATTLE; });
    Battle::Instance()->fishData->currentHP = 0.35f * 2000;
    LoseTheFish();
    pupil.PlayUntil([] { return IsShowing("FailPopup"); });
    EXPECT_EQ(CurrentStep(), 107);
    pupil.PlayTo(101);

    // With this style the pupil lands the fish, which is the only way on to 112.
    pupil.style = Angler::Style::HOLDING;
    pupil.PlayTo(112);
}

// Each of these steps starts a guide with a fight of its own. A loss must lead back to that same
// step, with the retry talk, and then to another cast.
TEST_F(Guide, ALossInALaterGuideLeadsToTheRetryTalkAndAnotherCast)
{
    StartAt(301);
    for (const int32_t start : {301, 701, 801, 1007}) {
        // The first pass stores 301 again, which changes nothing; the others move the account on
        // to the next guide.
        Account().SetGuideStep(start);
        Restart();
        LoseTheFish();
        pupil.PlayTo(start);
        ExpectLine("talk_1011_1");
        pupil.PlayUntil([] { return Battle::battleState == Battle::CASTING; });
    }
}

// Tries both sides of the goal. With 14 the guide shows one line and goes back to 802; with 15 it
// shows the other and moves on to 901.
TEST_F(Guide, TheComboGuideRepeatsUntilFifteen)
{
    StartAt(801);
    for (const auto& [combo, line, next] : {std::tuple(14, "talk_1035_1", 802), std::tuple(15, "talk_1034_1", 901)}) {
        pupil.PlayUntil([] { return Battle::battleState == Battle::CEREMONY; });
        EXPECT_GE(Battle::Instance()->fishData->comboCount, 20) << "the goal must come easily";
        // Overwritten in the ceremony, after the fight has counted its combos and before the guide
        // judges them at 807.
        Battle::Instance()->fishData->comboCount = combo;
        pupil.PlayTo(807);
        ExpectLine(line);
        pupil.PlayTo(808);
        // Waits for any other step rather than the expected one, so a wrong turn fails with the
        // number it led to.
        pupil.PlayUntil([] { return CurrentStep() != 808; });
        EXPECT_EQ(CurrentStep(), next);
    }
}

// Tries a tap on the bait and the back button at two steps in a row. Neither may open or close a
// screen, nor move the guide on.
TEST_F(Guide, PagesAndTalksSwallowEveryOtherInput)
{
    StartAt(601);
    // Kept as a point, so that the tap lands there whatever covers the button.
    const Vec2 bait = Find<Widget>("MainUI/bait").CanvasBounds().Center();
    for (const int32_t step : {601, 602}) {
        pupil.PlayTo(step);
        Frames(3);
        TapAt(bait);
        Back();
        Wait(1);
        EXPECT_EQ(StackManager::StackCount(), 1);
        EXPECT_EQ(CurrentStep(), step);
    }
}

// While the save cannot get through, the player must not slip past the guide and cast.
TEST_F(Guide, TheLobbyIsOutOfReachWhileASaveWaitsToBeResent)
{
    StartAt(112);
    const Vec2 cast = Find<Widget>("MainUI/cast").CanvasBounds().Center();
    // Loses every save of a step and delivers all else, so the game keeps trying to send it.
    network = [](Endpoint endpoint) { return endpoint == Packet::GUIDE_STEP ? Fate::LOST : Fate::DELIVERED; };
    // Waits for the first attempt, as the gap to be tested opens only then.
    pupil.PlayUntil([&] { return !Sent(Packet::GUIDE_STEP).empty(); });
    Wait(0.6f);
    TapAt(cast);
    EXPECT_EQ(Battle::battleState, Battle::READY);
}

// The tap comes right as 202 is reached, and the second after it gives a wrongly started cast time
// to show.
TEST_F(Guide, ATapBetweenTwoStepsStartsNoCast)
{
    StartAt(201);
    const Vec2 cast = Find<Widget>("MainUI/cast").CanvasBounds().Center();
    pupil.reads = true;
    pupil.PlayTo(202);
    TapAt(cast);
    Wait(1);
    EXPECT_EQ(Battle::battleState, Battle::READY);
}

// Tempts the fish as far as the formula allows and notes every state it takes, starting from three
// different saves.
TEST_F(Guide, AFishNeitherJumpsNorBoltsBeforeTheGuideAllowsIt)
{
    using enum FishBattleState;
    const auto statesOfAFight = [this](int32_t savedID) {
        Account().SetGuideStep(savedID);
        Restart();
        ServerFormulaData formula = GameManager::FormulaData();
        // With the other weights at 0, only jumping and bolting are left to choose from, so a calm
        // fish is the guide's doing and not chance.
        formula.normalAlgorithmKeepRate = formula.normalAlgorithmNormalRate = formula.normalAlgorithmRageRate = 0;
        formula.normalAlgorithmJumpRate = formula.normalAlgorithmCrazyRate = 1;
        formula.CommonJumpRate = formula.RareJumpRate = formula.UniqueJumpRate = formula.LegendJumpRate = 100;
        GameManager::SetTable("BattleFormulaData", {{"BattleFormulaData", formula}});

        pupil.PlayUntil([] { return Battle::battleState == Battle::BATTLE; });
        BattleUI::Instance()->BattleHold = true;
        std::set<FishBattleState> states;
        // 150 glances, 0.2 seconds apart, watch 30 seconds of the fight.
        for (int glance = 0; glance < 150; ++glance, Wait(0.2f)) {
            // Set anew at each glance, so that the fish cannot drift out of range and end the
            // fight early.
            BattleUI::Instance()->fishStateIndicator->SetCurrentDistance(50);
            states.insert(Battle::Instance()->fishData->fishBattleState);
        }
        return states;
    };
    StartInLobby();
    // The first guide allows neither, the one from 301 adds the jump, and the one from 701 adds
    // the bolt.
    EXPECT_THAT(statesOfAFight(101), Each(AllOf(Ne(JUMP), Ne(CRAZY))));
    EXPECT_THAT(statesOfAFight(301), AllOf(Contains(JUMP), Each(Ne(CRAZY))));
    EXPECT_THAT(statesOfAFight(701), Contains(CRAZY));
}

// The page is already up when the window changes, so its spot has to move along with the button.
TEST_F(Guide, APageFollowsItsControlWhenTheWindowChanges)
{
    StartInLobby();
    WaitFor("FocusPage/spot");
    Canvas::SetScreenSize({1024, 768});
    Frames(2);
    // Less than one canvas unit between the centres allows for rounding.
    const Vec2 offset =
        Find<Widget>("FocusPage/spot").CanvasBounds().Center() - Find<Widget>("MainUI/cast").CanvasBounds().Center();
    EXPECT_LT(glm::length(offset), 1);
}

// One playthrough stops at each page that speaks of something on screen, and measures the bubble,
// and at times the hand, against it.
TEST_F(Guide, ThePageLeavesWhatItSpeaksOfInView)
{
    // Each of what the path finds that shows; a frame that meets a subject's edge, give or take the rounding to pixels,
    // is apart from it.
    const auto expectApart = [](std::string_view page, std::string_view subject) {
        // Width to height runs from 1.33 to 2.37, as a layout that fits one shape may collide in
        // another. The last size stays set while the pupil plays on to the next page.
        for (const Vec2& screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2560, 1080}}) {
            Canvas::SetScreenSize(screen);
            Frames(2);
            const std::vector<Node*> subjects = FindAll(subject);
            // Without this, a path that finds nothing would pass unnoticed. ASSERT leaves just
            // this lambda, so the later pages are still checked.
            ASSERT_THAT(subjects, Not(IsEmpty())) << subject;
            for (const Node* node : subjects) {
                // The subject is shrunk by 2 on each side: one from 100 to 300 counts as 102 to
                // 298, so a frame that ends at 101 is still apart.
                const Rect overlap =
                    Find<Widget>(page).CanvasBounds().Intersection(node->Get<Widget>()->CanvasBounds().Grown(-2));
                EXPECT_TRUE(overlap.Empty()) << page << " over " << subject << " at " << screen.x << "x" << screen.y
                                             << " by " << overlap.Size().x << "x" << overlap.Size().y;
            }
        }
    };
    StartInLobby();
    pupil.PlayTo(111);
    expectApart("FocusPage/bubbleFrame", "CatchResult/card");
    pupil.PlayTo(205);
    expectApart("FocusPage/bubbleFrame", "BaitUpgradePopup/rt_base");
    pupil.PlayTo(207);
    expectApart("FocusPage/bubbleFrame", "BaitUpgradePopup/figures");
    // The hint to start keeps off the whole dialog, its title and rules too; the one to close it off the slots.
    for (const auto& [step, subject] :
         {std::pair<int32_t, std::string_view>{408, "RecyclingGamePopup/rt_base"}, {411, "RecyclingGamePopup/slots"}}) {
        // 408 comes before 411 in the tutorial, so the pupil reaches both in one go.
        pupil.PlayTo(step);
        expectApart("FocusPage/bubbleFrame", subject);
    }
    pupil.PlayTo(504);
    for (const std::string_view part : {"nameGO", "rewards", "buy"})
        expectApart("FocusPage/bubbleFrame", Format("StoreUI_Canvas/specialCards/{0}", part));
    pupil.PlayTo(506);
    for (const std::string_view subject :
         {"StoreUI_Canvas/topBar", "StoreUI_Canvas/cardpackCards/nameGO", "StoreUI_Canvas/cardpackCards/machineImage"})
        expectApart("FocusPage/bubbleFrame", subject);
    pupil.PlayTo(509);
    // The hand is checked apart from the bubble, as it could cover the title on its own.
    expectApart("FocusPage/hand", "StoreUI_Canvas/topBar/title");
    expectApart("FocusPage/bubbleFrame", "StoreUI_Canvas/topBar/title");
    for (const std::string_view part : {"nameGO", "rewards", "buy"})
        expectApart("FocusPage/bubbleFrame", Format("StoreUI_Canvas/cardpackCards/{0}", part));
    pupil.PlayTo(604);
    expectApart("FocusPage/bubbleFrame", "GearUI_Canvas/rodGrid");
    pupil.PlayTo(606);
    expectApart("FocusPage/hand", "Step_606/statsValueText");
    for (const std::string_view subject : {"GearUI_Canvas/lineTab", "GearUI_Canvas/topBar"})
        expectApart("FocusPage/bubbleFrame", subject);
    pupil.PlayTo(607);
    expectApart("FocusPage/bubbleFrame", "GearUI_Canvas/detail");
    pupil.PlayTo(1008);
    expectApart("FocusPage/bubbleFrame", "MainUI/items");
}

// Like the test for pages, but for talks: neither the box nor any character may cover what the
// line is about.
TEST_F(Guide, ATalkStandsClearOfWhatItSpeaksOf)
{
    const auto expectClear = [](std::initializer_list<std::string_view> subjects) {
        WaitFor("talkBox");
        for (const Vec2& screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2560, 1080}}) {
            Canvas::SetScreenSize(screen);
            // Until the characters have come in.
            Wait(0.5f);
            for (const std::string_view subject : subjects) {
                // Looked up anew for each size, since the subject moves with the layout.
                const Rect bounds = Find<Widget>(subject).CanvasBounds();
                for (const std::string_view part : {"talkBox", "TalkManager/character"})
                    for (const Node* node : FindAll(part))
                        EXPECT_TRUE(node->Get<Widget>()->CanvasBounds().Intersection(bounds).Empty())
                            << part << " over " << subject << " at " << screen.x << "x" << screen.y;
            }
        }
    };
    StartInLobby();
    // The steps are in the tutorial's order, so a single playthrough reaches them all.
    pupil.PlayTo(110);
    expectClear({"CatchResult/stats"});
    pupil.PlayTo(204);
    expectClear({"BaitUpgradePopup/levelGo", "BaitUpgradePopup/costGO"});
    pupil.PlayTo(206);
    expectClear({"BaitUpgradePopup/levelGo", "BaitUpgradePopup/figures"});
    pupil.PlayTo(603);
    expectClear({"GearUI_Canvas/detail"});
    pupil.PlayTo(807);
    expectClear({"CatchResult/stats"});
}

// The banner appears while the first catch is being talked about, so the two share the screen.
TEST_F(Guide, TheFirstCatchsAchievementIsAnnouncedClearOfTheGuide)
{
    StartInLobby();
    pupil.PlayTo(110);
    WaitFor("talkBox");
    // Until the characters have come in.
    Wait(0.5f);
    // Waited for before measuring, as the banner comes in its own time.
    WaitFor("AchievementBanner/card");
    const Rect card = Find<Widget>("AchievementBanner/card").CanvasBounds();
    for (const std::string_view part : {"talkBox", "TalkManager/character"})
        for (const Node* node : FindAll(part))
            EXPECT_TRUE(node->Get<Widget>()->CanvasBounds().Intersection(card).Empty()) << part;
}

// Page 509 is tried in every window shape, with a margin of 8 canvas units on all sides.
TEST_F(Guide, TheBubbleKeepsClearOfTheWindowsEdges)
{
    constexpr float margin = 8;
    const auto expectInside = [](int32_t page) {
        for (const Vec2& screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2560, 1080}}) {
            Canvas::SetScreenSize(screen);
            // Until the bubble has grown to its size.
            Wait(0.5f);
            const Rect frame = Find<Widget>("FocusPage/bubbleFrame").CanvasBounds();
            // On a canvas of 1280x720 this runs from 8,8 to 1272,712. The frame equals its
            // intersection with it only when it lies wholly inside.
            const Rect inside{Vec2(margin), Canvas::Extent() - Vec2(margin)};
            EXPECT_EQ(frame.Intersection(inside), frame)
                << "page " << page << " at " << screen.x << "x" << screen.y << ": " << frame.min.x << "," << frame.min.y
                << " to " << frame.max.x << "," << frame.max.y;
        }
    };
    StartInLobby();
    pupil.PlayTo(509);
    expectInside(509);
}

// A pulse that grew with the light would stand apart from a wide one as a second frame.
TEST_F(Guide, TheLightsPulseKeepsToItsRim)
{
    StartAt(501);
    pupil.PlayTo(504);
    WaitFor("FocusPage/pulse");
    // One second of play, looked at in every frame, since a pulse could stray at just one point of
    // its swing.
    for (int frame = 0; frame < Time::FRAME_RATE; ++frame, Frames()) {
        // The pulse may reach past the rim by 2 at most.
        const Rect rim = Find<Widget>("FocusPage/rim").CanvasBounds().Grown(2);
        const Rect pulse = Find<Widget>("FocusPage/pulse").CanvasBounds();
        EXPECT_EQ(pulse.Intersection(rim), pulse) << "at frame " << frame;
    }
}

// Buys the product that the tutorial leads to, but with the guide stopped, so the purchase must
// not count as a step.
TEST_F(Guide, ItsProductAdvancesNothingOutsideTheTutorial)
{
    StartAt(501);
    pupil.PlayTo(506);
    GuideManager::Instance()->StopGuide();
    // The page has to go as well, as it would swallow the tap on the button.
    GuideManager::Instance()->HidePage();
    Tap("StoreUI/40000/buy");
    pupil.PlayUntil([] { return IsShowing("TackleBoxRewardPopup"); });
    // Seeing the reward come and go gives a wrongly sent save time to show up.
    pupil.PlayUntil([] { return !IsShowing("TackleBoxRewardPopup"); });
    EXPECT_THAT(Sent(Packet::GUIDE_STEP), IsEmpty());
}

// A talk that broke this rule would close without ending its step.
TEST_F(Guide, EveryTalkOpensWithACharacterEndsWithCloseAndHasItsWords)
{
    using enum TalkEventData::EventType;
    Launch();
    const std::vector<TalkEvent> talks = LoadTalkEvents();
    for (const TalkEvent& talk : talks) {
        // ASSERT rather than EXPECT, as front and back must not be called on an empty list.
        ASSERT_FALSE(talk.data.empty()) << talk.id;
        EXPECT_TRUE(talk.data.front().eventType == Character &&
                    talk.data.front().actionType == TalkEventData::ActionType::Show)
            << talk.id;
        EXPECT_EQ(talk.data.back().eventType, Close) << talk.id;
        // Only a Dialogue needs words; the other kinds pass whatever their key is.
        for (const TalkEventData& item : talk.data)
            EXPECT_TRUE(item.eventType != Dialogue || Localization::Has(item.key)) << item.key;
    }
    // The other direction: each talk step of the guides must name a talk that exists.
    for (const GuideData& guide : LoadGuideList())
        for (const StepData& step : guide.stepList)
            EXPECT_TRUE(step.stepKind != StepKind::TALK || std::ranges::count(talks, step.valueID, &TalkEvent::id))
                << step.valueID;
}

} // namespace
} // namespace tw
