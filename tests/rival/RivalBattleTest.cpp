#include "rival/match/RivalBattle.h"

#include "player/PlayerTest.h"
#include "player/contest/Contest.h"
#include "player/user/UserData.h"

namespace tw {
namespace {

using namespace testing;

class RivalStart : public PlayerTest {};

// A jewel balance beyond 32 bits must neither be cut nor cost the player the battle that was paid for.
TEST_F(RivalStart, TakesAJewelBalanceOfAnyWidth)
{
    for (const int64_t jewels : {int64_t{40}, int64_t{5'000'000'000}}) {
        Serve(Packet::RIVAL_START, {{"userJewel", jewels}, {"battleIDX", 7}, {"bFishery", 200}});
        RivalBattle::Request("rival", {}, false, NoteCode());
        Settle();
        EXPECT_EQ(UserData::Instance().Jewel(), jewels);
        EXPECT_EQ(Contest::Instance().RivalBattleInfo()->battleIDX, 7u);
    }
    EXPECT_THAT(codes, ElementsAre(Ret::SUCCESS, Ret::SUCCESS));
}

} // namespace
} // namespace tw
