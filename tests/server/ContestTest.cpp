/*
 * Checks fish records, weekly rankings, championships and rival battles through the packets a game
 * sends. The tests share the state of ServerTest: `me` is the player's device, `now` is the clock
 * they move to close a period, and Arrange changes an account directly to skip steps that are not
 * under test. The order of requests matters, since several change what they report: asking may
 * enter the player, pay a reward or mark a result as seen.
 */
#include "server/ServerTest.h"

#include <fmt/format.h>

namespace tw::server {

namespace {

using testing::HasSubstr;
using testing::Not;

/// Heavier than any computer angler's.
constexpr float GIANT = 2.6f;

struct Contests : ServerTest {
    Json MyName() { return LogIn()["userName"]; }
    // Type 1 is the running week, 2 the week before it and 3 the list of past winners with their
    // winCnt.
    Json WorldRanking(int type) { return Ask(Packet::WORLD_RANKING, {{"type", type}}); }

    // Lands one fish of each target species, so calls with different ratios rank players by weight
    // alone. Asking for CHAMP_INFO also enters a device that has not entered yet.
    void LandAllTargets(const Device& device, float ratio)
    {
        const Json championship = Ask(device, Packet::CHAMP_INFO);
        for (int place = 1; place <= 6; ++place)
            if (const auto fish = championship.Get<uint16_t>(fmt::format("fishID{}", place))) {
                EquipBaitOf(fish, device);
                EXPECT_EQ(Fight(device, LandedFish(fish, ratio))["tFlag"], 1);
            }
    }
};

TEST_F(Contests, ARecordIsTheSameInTheResultAndInBothFishRankings)
{
    const Json modest = Fight(LandedFish(1));
    const Json before = Ask(Packet::FISH_RANKING, {{"fishID", 1}});
    EXPECT_GT(modest.Get<int>("myRank"), 1);
    EXPECT_EQ(modest["myRank"], before["myRanking"]);
    EXPECT_EQ(modest["bestRecord"].Items().front()["userName"], before["FishRanking"].Items().front()["userName"]);

    const Json giant = LandedFish(1, GIANT);
    EquipBaitOf(1);
    EXPECT_EQ(Fight(giant)["myRank"], 1);
    // An ordinary fish after the giant is ranked by its own points: myRank describes the catch,
    // not the record, which is still the giant's.
    EXPECT_GT(Fight(LandedFish(1)).Get<int>("myRank"), 1);
    EXPECT_EQ(Ask(Packet::FISH_RANKING, {{"fishID", 1}})["myBestPoint"], giant["fishPoint"]);
    const Json holder =
        EntryWith(Ask(Guest("other"), Packet::FISHERY_RANKING, {{"fisheryID", 100}})["FisheryRanking"], "fishID", 1);
    EXPECT_EQ(holder["userName"], MyName());
    EXPECT_EQ(holder["bestPoint"], giant["fishPoint"]);
    EXPECT_EQ(holder["countryCode"], "NOR");
}

TEST_F(Contests, TheWorldRankingAddsUpAWeekAndKeepsItWhenItIsOver)
{
    UseDataFolder();
    EXPECT_EQ(Ask(Packet::MY_WORLD_RANK)["myRank"], 0);
    for (int i = 0; i < 400; ++i) Arrange().LandFish(1, GIANT);
    const Json week = WorldRanking(1);
    EXPECT_EQ(week["myScore"], 400 * LandedFish(1, GIANT).Get<int>("fishPoint"));
    EXPECT_EQ(week["myRank"], Ask(Packet::MY_WORLD_RANK)["myRank"]);
    EXPECT_EQ(week["rankingData"].Items().size(), 100u);
    const Json lastWeek = WorldRanking(2);
    Restart();
    EXPECT_EQ(WorldRanking(2), lastWeek);

    // endTime itself belongs to the new week, so the player's rank is back at 0 and the 400
    // catches have moved to last week.
    now = week.Get<int64_t>("endTime");
    EXPECT_EQ(WorldRanking(1)["myRank"], 0);
    EXPECT_EQ(WorldRanking(2)["myCatchCnt"], 400);
    now += 30 * DAY_MS;
    const Json champion = WorldRanking(3)["rankingData"].Items().front();
    EXPECT_EQ(champion["userName"], MyName());
    EXPECT_EQ(champion["winCnt"], 1);
}

TEST_F(Contests, AChampionshipPaysForTheEntryAndForTheRankOnceEach)
{
    EXPECT_EQ(Code(Packet::CHAMP_RESULT), 2);
    const Json entry = Ask(Packet::CHAMP_INFO);
    EXPECT_EQ(entry["userJewel"], Balance::STARTING_JEWELS + Balance::CHAMPIONSHIP_ENTRY_JEWELS);
    EXPECT_EQ(Ask(Packet::CHAMP_INFO)["champStartReward"], 0);
    const Device other = Guest("other");
    LandAllTargets(other, GIANT - 0.1f);
    LandAllTargets(me, GIANT);
    const Json score = Ask(Packet::MY_CHAMP)["myScore"];
    LandAllTargets(me, 1);
    const Json seen = Ask(other, Packet::CHAMP_INFO);
    EXPECT_EQ(seen["myRank"], 2);
    EXPECT_EQ(seen["rankingData"].Items().size(), 20u);
    EXPECT_EQ(seen["rankingData"].Items().front()["score"], score);

    // From endTime on a target fish can still be landed, but tFlag 0 says that it no longer
    // counts.
    now = entry.Get<int64_t>("endTime");
    EXPECT_EQ(Code(Packet::CHAMP_INFO), 2);
    EXPECT_EQ(Fight(LandedFish(entry.Get<uint16_t>("fishID1")))["tFlag"], 0);
    EXPECT_GT(Ask(Packet::MY_CHAMP).Get<int64_t>("calculate"), now);

    // The CHAMP_INFO after this wait enters the next championship, which is why jCount ends at 2.
    // The finished one must still offer its reward in spite of the new entry.
    now += 9 * DAY_MS + HOUR_MS;
    Ask(Packet::CHAMP_INFO);
    EXPECT_EQ(Ask(Packet::MY_CHAMP)["rewardChampIndex"], entry["champIndex"]);
    const Json result = Ask(Packet::CHAMP_RESULT);
    EXPECT_EQ(result["getReward"], 1);
    EXPECT_EQ(result["rewardData"]["rewardItem"].Items().front()["Value_2"],
              Tables().GetChampRewardData(1)->GetAmount(0));
    // CHAMP_RESULT has paid by now, so asking again gives nothing, and claiming the same
    // championship through CHAMP_REWARD is refused.
    EXPECT_EQ(Ask(Packet::CHAMP_RESULT)["getReward"], 0);
    EXPECT_EQ(Code(Packet::CHAMP_REWARD, {{"rewardChampIndex", entry["champIndex"]}}), REFUSED);
    EXPECT_EQ(result["rewardData"]["userJewel"], Jewels());
    const Json status = Ask(Packet::MY_CHAMP);
    EXPECT_EQ(status["endChampIndex"], 0);
    EXPECT_EQ(status["wCount"], 1);
    EXPECT_EQ(status["jCount"], 2);
}

TEST_F(Contests, AnEntryWithoutACatchEndsUnrankedAndUnpaid)
{
    Ask(Packet::CHAMP_INFO);
    now += CHAMPIONSHIPS.length;
    EXPECT_EQ(Ask(Packet::MY_CHAMP)["rewardChampIndex"], 0);
    EXPECT_EQ(Ask(Packet::CHAMP_RESULT)["getReward"], 0);
    EXPECT_EQ(Ask(Packet::MY_CHAMP)["endChampIndex"], 0);
}

struct Rivals : ServerTest {
    /// The next opponent who has not been fought.
    Json Opponent(const Device& device)
    {
        // The group also holds the player's own row, which has to be left out. A myScore of -1
        // marks a rival not fought yet.
        const Json group = Ask(device, Packet::RIVAL_MATCH)["RivalGroup"];
        for (const Json& member : group.Items())
            if (member["myScore"] == Json(-1) && member["userID"] != Json(device.userID)) return member["userID"];
        throw std::runtime_error("nobody is left to fight");
    }

    Json Start(const Json& opponent, int retry = 0)
    {
        return Send(Packet::RIVAL_START, {{"bUserID", opponent}, {"retry", retry}});
    }

    // battleIDX ties the catch to its battle. Each call pays for a cast, because a catch uses one
    // up, and equips the bait that a fish of GIANT weight needs.
    Json Land(const Json& battle, int target, float ratio = GIANT)
    {
        const auto fish = battle.Get<uint16_t>(fmt::format("fish{}Target", target));
        Json report = LandedFish(fish, ratio);
        report["battleIDX"] = battle["battleIDX"];
        EquipBaitOf(fish);
        Arrange().PayForCast();
        return Send(Packet::RIVAL_CATCH, report);
    }

    Json Win()
    {
        const Json battle = Start(Opponent(me));
        Json last;
        for (const int target : {1, 2, 3}) last = Land(battle, target);
        // Leaving settles the battle at once, so several can be fought without moving the clock.
        Ask(Packet::RIVAL_LEAVE, {{"battleIDX", battle["battleIDX"]}});
        return last;
    }

    Json Row(const Json& userID) { return EntryWith(Ask(Packet::RIVAL_MATCH)["RivalGroup"], "userID", userID); }
    // Asking marks the results as seen, so a second call counts just the battles settled since the
    // first.
    size_t NewResults() { return Ask(Packet::RIVAL_BATTLE_RESULTS)["RivalGroup"].Items().size(); }
};

TEST_F(Rivals, ABattleScoresTheBestOfEachTargetUntilItsTimeIsUp)
{
    const Json opponent = Opponent(me);
    EXPECT_TRUE(Row(me.userID).IsObject());
    EXPECT_GT(Row(opponent).Get<int>("score"), 0);
    const Json battle = Start(opponent);
    EXPECT_EQ(battle["battleEndTime"], now + 300 * SECOND_MS);
    EXPECT_EQ(Row(opponent)["myScore"], -2);
    const Json score = Land(battle, 2, 0.2f)["fishScore2"];
    EXPECT_EQ(Land(battle, 2, 0.1f)["score"], score);
    EXPECT_EQ(Ask(Packet::RIVAL_BATTLE, {{"bUserID", opponent}, {"battleIDX", battle["battleIDX"]}})["fishScore2"],
              score);
    EXPECT_EQ(NewResults(), 0u);

    now = battle.Get<int64_t>("battleEndTime");
    // At battleEndTime itself a new cast is too late. Target 1 adds nothing, and the row settles
    // at the score of target 2.
    EXPECT_EQ(Land(battle, 1)["ret"], 2);
    Ask(Packet::SELL_OR_KEEP, {{"processType", 1}, {"fishID", battle["fish1Target"]}});
    EXPECT_EQ(Row(opponent)["myScore"], score);
    EXPECT_EQ(Row(opponent)["getRP"], Balance::RIVAL_LOSS_COINS);
    EXPECT_EQ(Holding(SortID::RP), Balance::RIVAL_LOSS_COINS);
    EXPECT_EQ(Start(opponent)["ret"], 4);
    EXPECT_EQ(Start(opponent, 1)["ret"], 4);
    EXPECT_EQ(NewResults(), 1u);
    EXPECT_EQ(NewResults(), 0u);
}

TEST_F(Rivals, ACatchNeedsAPaidCastOfItsOwnAndUsesItUpEvenTooLate)
{
    const Json battle = Start(Opponent(me));
    Json report = LandedFish(battle.Get<uint16_t>("fish1Target"));
    report["battleIDX"] = battle["battleIDX"];
    EXPECT_EQ(Send(Packet::RIVAL_CATCH, report)["ret"], REFUSED);
    now = battle.Get<int64_t>("battleEndTime");
    // This cast comes after the end, so the catch is answered with 2 and not with REFUSED. The
    // cast is used up all the same, and the repeat is back to REFUSED.
    Arrange().PayForCast();
    EXPECT_EQ(Send(Packet::RIVAL_CATCH, report)["ret"], 2);
    EXPECT_EQ(Send(Packet::RIVAL_CATCH, report)["ret"], REFUSED);
}

// The fight's cast is paid for at the hook set, which tells whether it began before the battle's time was up.
TEST_F(Rivals, AFightHookedInTimeCountsWhenItIsLandedAfterTheTime)
{
    struct Case {
        int64_t hooked, landed;
        bool counts;
    };
    // Hooked a second before the end, a fish counts when landed 47 seconds after it but not 30
    // minutes after it, so the wait for a fight has a limit. A hook at 0, the end itself, is
    // already late.
    for (const auto [hooked, landed, counts] :
         {Case{-SECOND_MS, 47 * SECOND_MS, true}, Case{-SECOND_MS, 30 * MINUTE_MS, false},
          Case{0, 5 * SECOND_MS, false}, Case{SECOND_MS, 40 * SECOND_MS, false}}) {
        const Json opponent = Opponent(me);
        const Json battle = Start(opponent);
        const auto fish = battle.Get<uint16_t>("fish1Target");
        Json report = LandedFish(fish, GIANT);
        report["battleIDX"] = battle["battleIDX"];
        EquipBaitOf(fish);
        const auto endTime = battle.Get<int64_t>("battleEndTime");
        // The clock stands at the hook while the cast is paid for and moves to the landing
        // afterwards. Paying after the second step would make each case a late hook.
        now = endTime + hooked;
        Arrange().PayForCast();
        now = endTime + landed;
        const Json reply = Send(Packet::RIVAL_CATCH, report);

        SCOPED_TRACE(testing::Message() << "hooked " << hooked << " ms and landed " << landed << " ms after the end");
        EXPECT_EQ(reply["ret"], counts ? 1 : 2);
        EXPECT_EQ(Row(opponent)["myScore"], counts ? reply["score"] : Json(0));
        if (counts) EXPECT_GT(reply.Get<int>("score"), 0);
        Ask(Packet::SELL_OR_KEEP, {{"processType", 1}, {"fishID", fish}});
    }
}

TEST_F(Rivals, ARetryCostsJewelsAndStartsFromNothing)
{
    const Json opponent = Opponent(me);
    const Json first = Start(opponent);
    Land(first, 1);
    // This is the price of exactly one retry, so the first leaves 0 jewels and the next fails with
    // 3.
    Arrange().Set(SortID::JEWEL, Balance::RIVAL_RETRY_JEWELS);
    const Json second = Start(opponent, 1);
    EXPECT_EQ(second["userJewel"], 0);
    EXPECT_EQ(Start(opponent, 1)["ret"], 3);
    // The retry has closed the first battle: its fish no longer count, and its score for target 1
    // is not carried over.
    EXPECT_EQ(Land(first, 1)["ret"], 2);
    EXPECT_EQ(Land(second, 2)["fishScore1"], 0);
}

TEST_F(Rivals, ADayMovesTheTierOnceAndASeasonResetsIt)
{
    for (int i = 0; i < 4; ++i) Win();
    // Four results are collected here, which leaves the fifth win unseen. That fits the single row
    // in the day's result below, and after that view NewResults has nothing left to give.
    EXPECT_EQ(NewResults(), 4u);
    Win();
    now = DAYS.ClosingTime(now);
    EXPECT_EQ(Code(Packet::RIVAL_MATCH), 2);

    // Three days later oBattleDay still names the day that was fought. It turns to "0" once that
    // day's result has been viewed.
    now += 3 * DAY_MS + HOUR_MS;
    const Json day = Ask(Packet::RIVAL_MATCH)["oBattleDay"];
    EXPECT_EQ(day, "20260824");
    const Json results = Ask(Packet::RIVAL_MATCH_RESULT, {{"viewDayString", day}});
    EXPECT_EQ(results["RivalGroup"].Items().size(), 1u);
    EXPECT_EQ(results["oldTier"], 1);
    EXPECT_EQ(results["myTier"], 2);
    EXPECT_EQ(Ask(Packet::RIVAL_MATCH)["oBattleDay"], "0");
    EXPECT_EQ(NewResults(), 0u);
    EXPECT_EQ(Ask(Packet::RIVAL_RANKING, {{"tier", 1}})["myRanking"], 0);
    EXPECT_GT(Ask(Packet::RIVAL_RANKING, {{"tier", 2}}).Get<int>("myRanking"), 0);

    now = SEASONS.NextReset(now);
    const Json reset = Ask(Packet::RIVAL_MATCH);
    EXPECT_EQ(reset["myTierResetFlag"], 1);
    EXPECT_EQ(reset["myTier"], 1);
    EXPECT_EQ(Ask(Packet::RIVAL_MATCH)["myTierResetFlag"], 0);
}

TEST_F(Rivals, PlayersMeetEachOthersResultsButNeverLearnTheirUserIds)
{
    const Device other = Guest("other");
    const size_t groupSize = Ask(other, Packet::RIVAL_MATCH)["RivalGroup"].Items().size();
    const Json mine = Win();

    // The player takes a place in the group without making it larger. The row is found by name
    // because its userID is not the player's real one, yet RIVAL_START accepts it and gives the
    // same targets.
    const Json group = Ask(other, Packet::RIVAL_MATCH)["RivalGroup"];
    EXPECT_EQ(group.Items().size(), groupSize);
    EXPECT_THAT(group.Dump(), Not(HasSubstr(me.userID)));
    const Json row = EntryWith(group, "userName", LogIn()["userName"]);
    EXPECT_EQ(row["score"], mine["score"]);
    EXPECT_EQ(Ask(other, Packet::RIVAL_START, {{"bUserID", row["userID"]}, {"retry", 0}})["fish3Target"],
              mine["fish3Target"]);
}

TEST_F(Rivals, TheFestaCountsRivalCatchesStepByStepAndThenWaitsForNextWeek)
{
    const Json battle = Start(Opponent(me));
    const auto claim = [&](int step) { return Send(Packet::EVENT_REWARD, {{"eventID", 2}, {"eventStep", step}}); };
    Fight(LandedFish(1));
    Json festa;
    for (const ServerFishingFestaReward& row : Tables().FishingFestaReward) {
        // With a target of 3, the claim is refused at counts 0, 1 and 2 and made after the third
        // catch. The count then starts from 1 again for the next step.
        for (int count = 1; count <= row.TargetCount(); ++count) {
            EXPECT_EQ(claim(row.Step())["ret"], REFUSED);
            EXPECT_EQ(Land(battle, 1)["eventCnt"], count);
        }
        festa = claim(row.Step());
    }
    EXPECT_EQ(Ask(Packet::CARDPACK_SYNC)["cardPackData"].Items().size(), Tables().FishingFestaReward.size());
    EXPECT_EQ(festa["eventStep"], 1);
    // After the last step the festa is back at step 1 but opens with the next week, so one more
    // catch now leaves the count at 0.
    EXPECT_EQ(festa["eventStartTime"], WEEKS.NextReset(now));
    EXPECT_EQ(Land(battle, 1)["eventCnt"], 0);
}

} // namespace

} // namespace tw::server
