/*
 * Keeps an account's season pass: pearls turn into levels, and a new season starts a new pass on
 * first use.
 */
#include "server/store/SeasonPass.h"

#include "server/Balance.h"
#include "server/account/Fisheries.h"

namespace tw::server {

bool SeasonPass::IsAtTop(const ServerGameData& tables) const
{
    // Levels count from 0, so with 10 reward rows level 9 is the top.
    return level + 1 >= std::ssize(tables.GetPassLevelRewardData(fisheryID));
}

void SeasonPass::AddPearls(const ServerGameData& tables, int32_t amount)
{
    pearls += amount;
    // One gain can raise several levels. The remainder is kept, and at the top pearls simply pile
    // up.
    for (; pearls >= Balance::PASS_LEVEL_PEARLS && !IsAtTop(tables); ++level) pearls -= Balance::PASS_LEVEL_PEARLS;
}

SeasonPass& CurrentPass(Account& account)
{
    auto& pass = account.State<SeasonPass>();
    const int64_t season = SEASONS.At(account.world.now);
    // Replaces the whole pass, so the level, pearls and premium of the old season do not carry
    // over.
    if (pass.season != season) pass = {.season = season, .fisheryID = OpenFisheries(account).back().id};
    return pass;
}

} // namespace tw::server
