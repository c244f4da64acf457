/*
 * Plays the rival mode, the championship and the rankings through the real screens, against a
 * server whose account the tests can edit. Most tests start in the lobby with the account that
 * Contender prepares, take the steps from Contests.h and compare the texts on screen with the
 * models and the server. AnswerNext replaces the server's next reply to one kind of request, and
 * later requests reach the server again. SkipTime moves the clocks across the ends of battles,
 * days, weeks and championship rounds.
 */
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "foundation/Localization.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "rival/Contests.h"
#include "rival/match/RivalUserListItem.h"
#include "server/account/Account.h"
#include "server/contest/RivalLeague.h"
#include "ui/UIManager.h"
#include "ui/stack/StackManager.h"
#include "ui/stack/StackedUI.h"

#include <gmock/gmock.h>

namespace tw {

using testing::Contains;
using testing::IsSupersetOf;

namespace {

// Gives the battle the model holds now, so a battle must have been started. Its scores and
// battleIDX move with the play; a test that compares before and after has to copy the value first.
const RivalBattleData& CurrentBattle()
{
    return *Contest::Instance().RivalBattleInfo();
}

/// Draws as the game's window does until the lobby is on top again with no fade over it, and counts the times that
/// the window went all but black on the way.
int TimesTheWindowWentBlack(Session& session)
{
    // A bound of 600 frames, so that a lobby which never comes back ends the loop instead of
    // hanging the test.
    constexpr int MOST_FRAMES = 60 * 10;
    constexpr uint8_t DARKEST = 5;
    constexpr float MOSTLY = 0.9f;
    session.KeepFramesShort();
    int times = 0;
    bool black = false;
    for (int frame = 0; frame < MOST_FRAMES; ++frame) {
        Driver::Frames();
        const Bitmap shot = session.Screenshot();
        size_t dark = 0;
        for (int y = 0; y < shot.height; ++y)
            for (int x = 0; x < shot.width; ++x) {
                // A pixel is dark when even its brightest channel is below 5 of 255, so a strong
                // single colour does not pass for black.
                const uint8_t* pixel = shot.At(x, y);
                dark += std::max({pixel[0], pixel[1], pixel[2]}) < DARKEST;
            }
        const bool blackNow = float(dark) > MOSTLY * float(shot.width * shot.height);
        // Counts the change to black and not the black frames, so a fade that stays dark for ten
        // frames is one.
        times += blackNow && !black;
        black = blackNow;
        // Leaving takes all three: a lobby that is on top but still fading may yet go black again.
        if (!black && StackManager::Peek() == StackedUI::mainUI.Get() && !UIManager::Instance()->IsFading()) break;
    }
    return times;
}

} // namespace

TEST_F(Play, ARivalBattleAtAnotherFisheryEndsOnlyAfterTheFightThatOutlastsIt)
{
    StartInLobby([](server::Arranger& account) {
        Contender(account);
        account.OpenFishery(200);
    });
    OpenRivals(*this);
    // Done after the list is open and before the battle starts, so the server hands out this
    // challenge when the battle begins.
    Account().Edit([](server::Account& account) {
        std::vector<uint16_t> targets;
        for (const auto* fish : GameManager::ServerGD().GetFishesOnFishery(200, FishSortType::COMMON))
            targets.push_back(fish->FishID);
        // The server's challenge has a fixed number of targets, and fishery 200 may list a
        // different number of common fish.
        targets.resize(server::Challenge::TARGETS);
        // Set for every match, so it does not matter which opponent is the first one left.
        for (auto& match : server::SettledLeague(account).matches) match.challenge = {200, targets, 1};
    });
    StartRivalBattle(*this);
    EXPECT_EQ(StageManager::Instance().CurrentFisheryID(), 200);

    // The second target goes first, which leaves the first for the fight that runs over the time.
    LandAFish(CurrentBattle().fish2Target);
    Tap("CatchResult/sell");
    ASSERT_GT(CurrentBattle().fishScore2, 0);
    // Kept as text for the last comparison, because the score grows with the next fish.
    const std::string score = std::to_string(CurrentBattle().score);
    EXPECT_EQ(TextOf("RivalBattleInfo/target[1]/pointText"), score);

    // Hooked in time, the fish counts, though it is landed after the time is up.
    HookAFish(CurrentBattle().fish1Target);
    // Carries the clocks past the end of the battle while the fish is still on the hook.
    SkipTime(5 * server::MINUTE_MS);
    ASSERT_EQ(Angler().Fight(), Battle::BattleResult::SUCCESS);
    WaitForResult();
    // The end of the battle must wait behind the catch result, and no toast may call the catch
    // late.
    EXPECT_FALSE(IsShowing("RivalBattleOverPopup"));
    EXPECT_THAT(TextsIn("Toasts"), testing::IsEmpty());
    Tap("CatchResult/sell");
    EXPECT_GT(CurrentBattle().fishScore1, 0);
    EXPECT_EQ(TextOf("RivalBattleOverPopup/totalText"), std::to_string(CurrentBattle().score));
    EXPECT_NE(TextOf("RivalBattleOverPopup/totalText"), score);
    Tap("RivalBattleOverPopup/ok");
    EXPECT_EQ(TextOf("RivalResultPopup/winText"), "1");
    EXPECT_EQ(GameManager::gameMode(), GameMode::PVE);
    // The mode is back to normal play, but the player stays at the fishery to which the battle
    // led.
    EXPECT_EQ(StageManager::Instance().CurrentFisheryID(), 200);
}

// A fish whose fight began after the battle's time is refused there, and the player is told so on its result.
TEST_F(Play, ARivalCatchThatCameTooLateSaysThatItDoesNotCount)
{
    StartInLobby(Contender);
    OpenRivals(*this);
    StartRivalBattle(*this);
    const int32_t score = CurrentBattle().score;
    // Only the next catch gets this refusal; the second one goes to the server and counts.
    AnswerNext(Packet::RIVAL_CATCH, {{"ret", 2}});
    LandAFish(CurrentBattle().fish1Target);
    EXPECT_THAT(TextsIn("Toasts"), Contains(Localization::Get("rival_catch_late")));
    Tap("CatchResult/sell");
    // The refused fish is still shown and sold, without adding to the score, and its target stays
    // open for another try.
    EXPECT_EQ(CurrentBattle().score, score);

    LandAFish(CurrentBattle().fish1Target);
    EXPECT_THAT(TextsIn("Toasts"), testing::Not(Contains(Localization::Get("rival_catch_late"))));
    Tap("CatchResult/sell");
    EXPECT_GT(CurrentBattle().score, score);
}

TEST_F(Play, ARivalBattleResumesAfterARestartButNotOnceItWasLeft)
{
    StartInLobby(Contender);
    OpenRivals(*this);
    StartRivalBattle(*this);
    // Copied, since the restart drops the battle that the reference would lead to.
    const uint64_t battleIDX = CurrentBattle().battleIDX;
    Restart();
    OpenRivals(*this);
    // After a restart the rival screen offers the running battle in a box, and its OK leads back
    // into the battle.
    Tap("PopupComponent/=OK");
    WaitFor("RivalBattleInfo/leave", 30);
    EXPECT_EQ(CurrentBattle().battleIDX, battleIDX);

    LeaveRivalBattle(*this);
    Tap("RivalResultPopup/ok");
    // Looks for the row by battleIDX and presses it: a battle that was left shows as lost and must
    // not start again.
    for (const Node* row : FindAll("RivalUI/RivalUserListItem"))
        if (row->Get<RivalUserListItem>()->idx == battleIDX) row->Get<RivalUserListItem>()->OnClick();
    Settle();
    EXPECT_TRUE(IsShowing("RivalUI/lost"));
    EXPECT_EQ(GameManager::gameMode(), GameMode::PVE);
}

TEST_F(Play, ARivalRetryCostsJewelsAndSurvivesEveryAnswer)
{
    StartInLobby(Contender);
    OpenRivals(*this);
    StartRivalBattle(*this);
    const uint64_t first = CurrentBattle().battleIDX;
    // Queues the given answers, presses retry and returns how many start requests that took. The
    // count is a difference, because starting the battle already sent one.
    const auto requestsOfRetry = [this](std::initializer_list<int> codes) {
        const size_t before = Sent(Packet::RIVAL_START).size();
        for (const int ret : codes) AnswerNext(Packet::RIVAL_START, {{"ret", ret}});
        Tap("RivalBattleInfo/retry");
        Tap("RivalBattleRetryPopup/retry");
        WaitUntilGone("RivalBattleRetryPopup");
        return Sent(Packet::RIVAL_START).size() - before;
    };
    // Code 7 is final after one request. Code 2 brings one repeat, and a second 2 ends the matter;
    // the old battle stays in both cases.
    EXPECT_EQ(requestsOfRetry({7}), 1u);
    EXPECT_EQ(requestsOfRetry({2, 2}), 2u);
    EXPECT_EQ(CurrentBattle().battleIDX, first);

    // Here just the first answer is prepared, so the repeat reaches the server and gets a new
    // battle.
    EXPECT_EQ(requestsOfRetry({2}), 2u);
    EXPECT_NE(CurrentBattle().battleIDX, first);
    // Charged a single time: neither the failed tries nor the repeat cost a jewel.
    EXPECT_EQ(UserData::Instance().Jewel(), 100 - GameManager::Constants().RivalRetryCost);

    // Code 4 leads to the end of the battle instead of back into it.
    requestsOfRetry({4});
    WaitFor("RivalBattleOverPopup/ok");
}

TEST_F(Play, TheRivalPanelPutsATargetsBaitOnTheHook)
{
    StartInLobby(Contender);
    // Gives one bait for each species of both fisheries, leaving out those that belong to a
    // fishery as a whole, so the targets' baits are at hand.
    for (const uint16_t fisheryID : {100, 200})
        for (const auto& bait : Inventory::Instance().GetBaitOnFishery(fisheryID))
            if (!bait->IsFisheryBait()) Account().Give(SortID::BAIT, 1, bait->ID());
    // The baits went into the server's account, and the device reads them on its next start.
    Restart();
    OpenRivals(*this);
    StartRivalBattle(*this);
    Tap("RivalBattleInfo/target[0]/equip");
    Tap("RivalBattleInfo/target[1]/equip");
    EXPECT_EQ(Inventory::Instance().EquippedBait()->FishID(), CurrentBattle().fish2Target);
    EXPECT_TRUE(IsShowing("RivalBattleInfo/target[1]/equipped"));
    // One bait fits on the hook, so equipping the second target's makes the first target offer its
    // button again.
    EXPECT_TRUE(IsShowing("RivalBattleInfo/target[0]/equip"));
}

TEST_F(Play, ADaysRivalResultsAndTierAreShownOnce)
{
    StartInLobby(Contender);
    OpenRivals(*this);
    StartRivalBattle(*this);
    // Sets the points on the server, where the tier is worked out when the day is settled.
    Account().Edit([](server::Account& account) { server::SettledLeague(account).battlePoints = 150; });
    // The battle was neither finished nor left, and the end of the day turns it into a loss.
    SkipToEndOf(*this, server::DAYS);
    Restart();
    OpenRivals(*this);
    EXPECT_EQ(TextOf("RivalResultPopup/loseText"), "1");
    Tap("RivalResultPopup/ok");
    // The tier popup follows the result once the way back has been pressed.
    PressKey(Key::ESCAPE);
    WaitFor("RivalTierChangePopup/tapGO");
    EXPECT_EQ(TextOf("RivalTierChangePopup/upper"), "Bronze");
    Back();

    OpenRivals(*this);
    Settle();
    EXPECT_EQ(TextOf("RivalUI/tierText"), "Bronze");
    // Both were shown on the first visit, so the second goes straight to the list, which has the
    // new tier.
    EXPECT_FALSE(IsShowing("RivalResultPopup") || IsShowing("RivalTierChangePopup"));
}

TEST_F(Play, SettledBattlesAddUpTheirCoinsAndShowWhichWayThePointsWent)
{
    StartInLobby(Contender);
    // Takes the player's score, the opponent's score, the coins won and the change in points.
    const auto settled = [](int32_t myScore, int32_t score, int32_t getRP, int32_t getBP) {
        return Json{{"userName", "Mara"}, {"myScore", myScore}, {"score", score}, {"getRP", getRP}, {"getBP", getBP}};
    };
    // Covers equal scores twice, at 70 and at 0, and a plain defeat of 40 to 60 that brings
    // nothing.
    AnswerNext(Packet::RIVAL_BATTLE_RESULTS,
               {{"ret", 1},
                {"RivalGroup", std::vector{settled(70, 70, 5, 12), settled(0, 0, 3, -12), settled(40, 60, 0, 0)}}});
    OpenRivals(*this);
    WaitFor("RivalResultPopup/RivalResultListItem");
    // Equal scores can go either way: 70 to 70 is a win and 0 to 0 a loss. The coins are 5 + 3 + 0
    // = 8.
    EXPECT_EQ(TextOf("RivalResultPopup/winText"), "1");
    EXPECT_EQ(TextOf("RivalResultPopup/loseText"), "2");
    EXPECT_EQ(TextOf("RivalResultPopup/coinText"), "8");

    struct Row {
        bool won;
        const char* coins;
        const char* points;
        bool up, down;
    };
    // The points are shown without a sign, so -12 reads "12" and the arrow gives the direction. No
    // change shows no arrow, and zero coins go without the plus.
    const Row rows[] = {
        {true, "+ 5", "12", true, false}, {false, "+ 3", "12", false, true}, {false, "0", "0", false, false}};
    for (size_t i = 0; const auto& [won, coins, points, up, down] : rows) {
        const std::string row = "RivalResultPopup/RivalResultListItem[" + std::to_string(i++) + "]/";
        EXPECT_EQ(IsShowing(row + "winGO"), won) << row;
        EXPECT_EQ(IsShowing(row + "loseGO"), !won) << row;
        EXPECT_EQ(TextOf(row + "coinText"), coins) << row;
        EXPECT_EQ(TextOf(row + "pointText"), points) << row;
        EXPECT_EQ(IsShowing(row + "upGO"), up) << row;
        EXPECT_EQ(IsShowing(row + "downGO"), down) << row;
    }
}

TEST_F(Play, EachRivalTierIsFetchedOnceAndAShorterOneHidesTheSurplusRows)
{
    StartInLobby(Contender);
    OpenRivals(*this);
    Tap("RivalUI/rankingTab");
    EXPECT_TRUE(IsShowing("RivalUI/iron/mine"));
    const size_t full = FindAll("RivalUI/list/RivalRankListItem").size();
    // A prepared ranking with a single entry, so the list has to shrink from the rows of the first
    // tier.
    AnswerNext(Packet::RIVAL_RANKING, {{"ret", 1},
                                       {"tierResetTime", UtcTime::NowMillis() + server::DAY_MS},
                                       {"RivalRanking", std::vector{Json{{"ranking", 1}, {"userTier", 5}}}}});
    Tap("RivalUI/dia");
    EXPECT_EQ(FindAll("RivalUI/list/RivalRankListItem").size(), 1u);
    Tap("RivalUI/iron");
    // The rows hidden for the short list are back, and the two requests in total show that this
    // tier was not asked for again.
    EXPECT_EQ(FindAll("RivalUI/list/RivalRankListItem").size(), full);
    EXPECT_EQ(Sent(Packet::RIVAL_RANKING).size(), 2u);
}

TEST_F(Play, RivalCoinsBuyFromTheRivalStore)
{
    StartInLobby(Contender);
    ClosePopups();
    OpenMenu(MenuID::RIVAL, "STORE");
    Tap("RivalUI/StoreProductListItem/buy");
    // Not every product asks before it is bought, so the box is answered if there is one.
    if (IsShowing("PopupComponent")) Tap("PopupComponent/=Yes");
    const int64_t left = Account().Holding(SortID::RP);
    EXPECT_LT(left, 500);
    // The screen must show what the server has left of the 500, not a sum of its own.
    EXPECT_EQ(TextOf("RivalUI/rcoin"), std::to_string(left));
}

TEST_F(Play, TheRivalSettlementClosesTheScreenOnceItIsOnTop)
{
    StartInLobby(Contender);
    OpenRivals(*this);
    Tap("RivalUI/challenge");
    // Stops 50 seconds before the day ends, when the settlement of the rival mode is already under
    // way.
    SkipToEndOf(*this, server::DAYS, -50 * server::SECOND_MS);
    Tap("PopupComponent/=OK");
    // Gives the rival screen time to close by mistake while the start popup still covers it.
    Wait(1);
    EXPECT_TRUE(IsShowing("RivalStartPopup"));
    Back();
    // With the popup gone the rival screen is on top and closes by itself, and the lobby counts
    // the settlement down.
    WaitUntilGone("RivalUI");
    WaitFor("RivalInfo/calculateTimer");
}

TEST_F(Play, AChampionshipPaysItsEntryAndItsPrizeOnce)
{
    StartInLobby(Contender);
    EnterChampionship(*this);
    // The 100 jewels from Contender and a gift of 10 for the first entry.
    EXPECT_EQ(UserData::Instance().Jewel(), 110);
    ScoreInChampionship(*this);
    ClosePopups();
    Tap("MainUI/ChampInfo");
    EXPECT_NE(TextOf("ChampUI/myRanking/pointText"), "0");
    // Entering again in the same round brings no second gift.
    EXPECT_EQ(UserData::Instance().Jewel(), 110);

    SkipToEndOf(*this, server::CHAMPIONSHIPS);
    Restart();
    ClosePopups();
    // Read after the restart, which is when the prize of the finished round arrives.
    const int64_t paid = UserData::Instance().Jewel();
    EXPECT_GT(paid, 110);
    EXPECT_EQ(paid, Account().Holding(SortID::JEWEL));
    Restart();
    ClosePopups();
    // One request over both restarts: the second sign-in does not claim the prize again.
    EXPECT_EQ(Sent(Packet::CHAMP_RESULT).size(), 1u);
    EXPECT_EQ(UserData::Instance().Jewel(), paid);
}

TEST_F(Play, AChampionshipResultThatCannotBeFetchedIsRaisedOnce)
{
    // Prepared before the lobby starts, because the sign-in asks for this record. It names a
    // finished championship, which makes the device ask for its result.
    AnswerNext(Packet::MY_CHAMP, {{"ret", 1}, {"endChampIndex", 9}});
    AnswerNext(Packet::CHAMP_RESULT, {{"ret", 7}});
    StartInLobby(Contender);
    ClosePopups();
    // The failure is not followed by another request while the player stays in the lobby.
    EXPECT_EQ(Sent(Packet::CHAMP_RESULT).size(), 1u);

    // The player never took part, says the server, and the banner learns that too.
    Tap("MainUI/ChampInfo");
    WaitFor("ChampResultPopup/noEntryGO");
    Back();
    EXPECT_FALSE(IsShowing("ChampInfo/rewardGO"));
}

TEST_F(Play, TheChampionshipRefusesALockedFisheryAndClosesWhenItsTimeIsUp)
{
    StartInLobby(Contender);
    EnterChampionship(*this);
    // A fish of fishery 1300, which an account of level 5 has not opened.
    const uint16_t farFish = GameManager::ServerGD().GetFishesOnFishery(1300).front()->FishID;
    // Names one target, no rank and an end in a minute. The missing targets must not make rows,
    // and a rank of -1 is shown as a dash.
    AnswerNext(
        Packet::CHAMP_INFO,
        {{"ret", 1}, {"fishID1", farFish}, {"myRank", -1}, {"endTime", UtcTime::NowMillis() + server::MINUTE_MS}});
    OpenMenu(MenuID::CHAMP);
    Settle();
    EXPECT_EQ(FindAll("ChampUI/ContestFishListItem").size(), 1u);
    EXPECT_FALSE(IsShowing("ChampUI/list/ContestUserListItem"));
    EXPECT_EQ(TextOf("ChampUI/myRanking/rankBadge"), "-");
    Tap("ChampUI/go");
    WaitFor("ToastElement/=" + std::string(Localization::Get("unopenedfishery")));

    // The help page covers the championship when its time runs out; the screen underneath waits
    // and closes once the page is gone.
    Tap("ChampUI/help");
    SkipTime(server::MINUTE_MS);
    Wait(3);
    EXPECT_TRUE(IsShowing("ChampUI") && IsShowing("UIManualPopup"));
    Back();
    WaitUntilGone("ChampUI");

    const size_t syncs = Sent(Packet::MY_CHAMP).size();
    // An end that lies far in the past closes the screen as soon as it opens, without asking for
    // the player's record again.
    AnswerNext(Packet::CHAMP_INFO, {{"ret", 1}, {"endTime", 1}});
    Tap("MainUI/ChampInfo");
    WaitUntilGone("ChampUI");
    EXPECT_EQ(Sent(Packet::MY_CHAMP).size(), syncs);
}

// The lobby read the player's record before the round closed, so its banner still offers the entry. The screen that
// the press opens goes under the fade that opens it, and the banner counts the settlement down from then on, so that a
// second press only says why; once it is settled, the championship opens on the next round.
TEST_F(Play, AChampionshipBeingSettledIsRefusedOnceAndThenCountedDownInTheLobby)
{
    // A small window, because each frame is read pixel by pixel while the fade is counted.
    screenSize = {640, 360};
    StartInLobby(Contender);
    ClosePopups();
    // Thirty seconds before the end of the round, inside its settlement.
    SkipToEndOf(*this, server::CHAMPIONSHIPS, -30 * server::SECOND_MS);
    EXPECT_TRUE(IsShowing("ChampInfo/startRewardGO"));

    const std::string counting = "ToastElement/=" + std::string(Localization::Get("contestcalculate"));
    QuickTapAt(Reach("MainUI/ChampInfo"));
    EXPECT_EQ(TimesTheWindowWentBlack(*this), 1) << "the way there and back is one fade";
    WaitFor(counting);
    EXPECT_FALSE(IsShowing("ChampUI"));
    EXPECT_FALSE(IsShowing("ChampInfo/startRewardGO"));
    EXPECT_TRUE(IsShowing("ChampInfo/calculateTimer"));

    // Counted here to show that the second press is turned away in the lobby, without a request.
    const size_t asked = Sent(Packet::CHAMP_INFO).size();
    // Keeps the toast of the first press apart from the one that the second must raise.
    Wait(3);
    Tap("MainUI/ChampInfo");
    WaitFor(counting);
    EXPECT_FALSE(IsShowing("ChampUI"));
    EXPECT_EQ(Sent(Packet::CHAMP_INFO).size(), asked);

    // One second more than the thirty that were left, so the next round has begun.
    SkipTime(31 * server::SECOND_MS);
    Wait(2);
    EXPECT_TRUE(IsShowing("ChampInfo/startRewardGO"));
    EnterChampionship(*this);
    // The timer starts just under twelve hours, so it belongs to the new round and not to the one
    // that ended.
    EXPECT_THAT(TextOf("ChampUI/remainTimer"), testing::StartsWith("11:"));
}

// The lobby read the day's calendar before midnight; the next day's rival screen counts down to that day's settlement.
TEST_F(Play, TheRivalScreenCountsDownToTheSettlementOfTheDayItOpensOn)
{
    StartInLobby(Contender);
    ClosePopups();
    SkipToEndOf(*this, server::DAYS);
    OpenRivals(*this);
    // The clocks stand about a minute past midnight, so a little less than a day remains.
    EXPECT_THAT(TextOf("RivalUI/remainTimer"), testing::StartsWith("23:"));
}

TEST_F(Play, TheWorldRankingScrollsThroughAHundredRanksBothWays)
{
    StartInLobby(Contender);
    ClosePopups();
    OpenMenu(MenuID::WORLDRANKING, "WEEK");
    const Vec2 list = Reach("WorldRankingUI/list");
    // The texts of the first rows, to be compared after scrolling down and back up.
    const auto top = TextsIn("WorldRankingUI/list");
    const auto scroll = [list](float notches) {
        // Far more turns of the wheel than the list is long, so it comes to rest at its end in
        // either direction.
        for (int i = 0; i < 120; ++i) Wheel(list, notches);
        Wait(1);
    };
    scroll(-3);
    EXPECT_THAT(TextsIn("WorldRankingUI/list/100/rankBadge"), Contains("100"));
    scroll(3);
    EXPECT_EQ(TextsIn("WorldRankingUI/list"), top);

    Tap("WorldRankingUI/last");
    Tap("WorldRankingUI/week");
    // One request for each of the two tabs; going back to the first uses what was fetched.
    EXPECT_EQ(Sent(Packet::WORLD_RANKING).size(), 2u);

    // When the week ends, the ranking on screen is out of date, and the screen closes.
    SkipToEndOf(*this, server::WEEKS);
    WaitUntilGone("WorldRankingUI");
}

TEST_F(Play, AFisheryWithFewerSpeciesHidesTheSurplusRecords)
{
    StartInLobby(Contender);
    ClosePopups();
    std::vector<Json> records;
    // Fills one ranking with the species of two fisheries, so that it is longer than the one
    // fetched from the server for fishery 200.
    for (const uint16_t fisheryID : {100, 200})
        for (const auto* fish : GameManager::ServerGD().GetFishesOnFishery(fisheryID))
            records.push_back({{"fishID", fish->FishID}});
    AnswerNext(Packet::FISHERY_RANKING, {{"ret", 1}, {"FisheryRanking", records}});
    const auto rowsOf = [](const std::string& fishery) {
        Tap("FisheryRankingUI/fisheryGrid/" + fishery);
        return FindAll("FisheryRankingUI/FisheryRankingListItem").size();
    };
    OpenMenu(MenuID::FISHERYRANKING, "100");
    // The shorter list shows its own length, and no rows are left over from the longer one.
    EXPECT_EQ(rowsOf("200"), GameManager::ServerGD().GetFishesOnFishery(200).size());
    // Back on the first fishery the hidden rows return, and there were still just two requests.
    EXPECT_EQ(rowsOf("100"), records.size());
    EXPECT_EQ(Sent(Packet::FISHERY_RANKING).size(), 2u);
}

TEST_F(Play, ASecondAnglerOnTheServerMeetsTheResultsOfTheFirst)
{
    StartInLobby(Contender);
    // Kept before the second start below puts another player in this one's place.
    const std::string first = RankerInfo::MyStanding(0, 0).userName;
    EnterChampionship(*this);
    ScoreInChampionship(*this);
    OpenRivals(*this);
    StartRivalBattle(*this);
    LandAFish(CurrentBattle().fish1Target);
    Tap("CatchResult/sell");
    // Copied while the battle is still the current one; it is what the second player has to beat.
    const int32_t record = CurrentBattle().score;
    LeaveRivalBattle(*this);

    // Starts again as a new player on the same server, which the differing name confirms.
    StartInLobby(Contender);
    ASSERT_NE(RankerInfo::MyStanding(0, 0).userName, first);
    OpenRivals(*this);
    const auto rows = FindAll("RivalUI/RivalUserListItem");
    const auto match = [](const Node* row) { return row->Get<RivalUserListItem>()->MatchData(); };
    const auto row = std::ranges::find(rows, first, [&](const Node* each) { return match(each).userName; });
    // Stops the test here if the first player is not among the opponents, since the next line
    // reads that row.
    ASSERT_NE(row, rows.end());
    EXPECT_EQ(match(*row).score, record);

    ClosePopups();
    Tap("MainUI/ChampInfo");
    EXPECT_THAT(TextsIn("ChampUI/list"), Contains(first));
}

TEST_F(Play, ARecordIsInBothFishRankings)
{
    StartInLobby(Contender);
    ClosePopups();
    // Lands the fish on the server, so the rankings have a record that the device did not catch
    // itself.
    Account().LandFish(GameManager::ServerGD().GetFishesOnFishery(100).front()->FishID, 9);
    OpenMenu(MenuID::FISHERYRANKING, "100");
    const std::string me = RankerInfo::MyStanding(0, 0).userName;
    const std::string points = TextOf("FisheryRankingUI/001/scoreText");
    EXPECT_EQ(TextOf("FisheryRankingUI/001/rankerInfo"), me);
    // The same record in the ranking of the single fish, both in the list and in the player's own
    // row.
    Tap("FisheryRankingUI/rankingGrid/001");
    EXPECT_THAT(TextsIn("FishRankingPopup/list/1"), IsSupersetOf({me, points}));
    EXPECT_THAT(TextsIn("FishRankingPopup/myRanking"), Contains(points));

    // The second way to that ranking, from the bait screen, must show the same points.
    ClosePopups();
    OpenMenu(MenuID::BAIT, "100");
    Tap("BaitUI/=" + UIManager::FishTitle(1));
    Tap("BaitUI/fishRank");
    EXPECT_THAT(TextsIn("FishRankingPopup/myRanking"), Contains(points));
}

} // namespace tw
