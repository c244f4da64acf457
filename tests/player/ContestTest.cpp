/*
 * Checks that the contest model keeps its last good records when a request comes back with another
 * code, and that a rival stays from one battle to the next while the scores start over.
 */
#include "player/contest/Contest.h"

#include "player/PlayerTest.h"
#include "player/user/UserData.h"

namespace tw {
namespace {

using namespace testing;
using Contests = PlayerTest;

TEST_F(Contests, ARefusalReachesTheCallerAndKeepsTheLastRecord)
{
    Contest& contest = Contest::Instance();
    // The code doubles as data: the first round stores 1, and a second round stored by mistake
    // would show 2.
    for (const int ret : {Ret::SUCCESS, Contest::RET_SETTLING}) {
        Serve(Packet::CHAMP_INFO, {{"myRank", ret}, {"userJewel", 5'000'000'000}}, ret);
        Serve(Packet::MY_CHAMP, {{"wCount", ret}, {"levelupReward", ret}}, ret);
        contest.SyncChamp(NoteCode());
        contest.SyncMyChampRanking(NoteCode());
        Settle();
    }
    EXPECT_THAT(codes, ElementsAre(1, 1, 2, 2));
    EXPECT_EQ(contest.ChampInfo()->myRank, 1);
    EXPECT_EQ(contest.ChampInfo()->userJewel, 5'000'000'000);
    EXPECT_EQ(contest.MyChamp().wCount, 1);
    EXPECT_EQ(UserData::Instance().LevelupReward(), 1);
}

TEST_F(Contests, ARetryKeepsTheOpponentAndClearsTheScores)
{
    Contest& contest = Contest::Instance();
    contest.UpdateBattleInfo(1, 1, 1, 1, 1);
    EXPECT_EQ(contest.RivalBattleInfo(), nullptr);

    contest.SetRivalUser("7", "Mara", 3, "NOR");
    contest.SetRivalBattleInfo(50, 9000, 100, 1, 2, 3, 60, 10, 20, 30);
    const RivalBattleData& battle = *contest.RivalBattleInfo();
    EXPECT_EQ(std::tuple(battle.score, battle.fishScore1, battle.fishScore3), std::tuple(60, 10, 30));

    // These arguments are read from the held record itself, so the name must survive the rewriting
    // of that record. The call after it leaves out the scores, which fall back to 0.
    contest.SetRivalUser(battle.userID, battle.userName, battle.pictureID, battle.countryCode);
    contest.SetRivalBattleInfo(51, 9500, 100, 1, 2, 3);
    EXPECT_EQ(std::tuple(battle.userName, battle.score, battle.fishScore3), std::tuple("Mara", 0, 0));
}

} // namespace
} // namespace tw
