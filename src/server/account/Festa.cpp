/*
 * Keeps an account's weekly progress through steps of rising number, each with its own catch
 * target. Counting, claiming and reporting all begin with CurrentFesta, which brings the saved
 * week, step and count up to date before they are used.
 */
#include "server/account/Festa.h"

#include "server/Lists.h"
#include "server/Request.h"
#include "server/account/Grants.h"

namespace tw::server {

namespace {

struct Festa {
    static constexpr std::string_view SECTION = "festa";

    int64_t week = 0;
    int32_t step = 1;
    int32_t count = 0;

    TW_JSON_FIELDS(week, step, count)
};

const ServerFishingFestaReward* StepRow(Account& account, int32_t step)
{
    return FindBy(account.tables.FishingFestaReward, &ServerFishingFestaReward::festaStep, step);
}

Festa& CurrentFesta(Account& account)
{
    auto& festa = account.State<Festa>();
    const int64_t week = WEEKS.At(account.world.now);
    if (festa.week < week) festa = {week};
    // A step without a row means that the week's steps are done. If the last row is step 5,
    // claiming it in week 10 leaves step 6, which becomes week 11, step 1, count 0. Week 11 then
    // begins without another reset.
    if (!StepRow(account, festa.step)) festa = {week + 1};
    return festa;
}

} // namespace

void CountFestaCatch(Account& account)
{
    Festa& festa = CurrentFesta(account);
    if (WEEKS.Start(festa.week) > account.world.now) return;
    festa.count = std::min<int32_t>(festa.count + 1, Require(StepRow(account, festa.step)).TargetCount());
}

void ClaimFestaStep(Account& account, int32_t step)
{
    Festa& festa = CurrentFesta(account);
    const auto& row = Require(StepRow(account, step));
    // A repeated claim fails here, because the first one has already moved the step on.
    Require(step == festa.step && festa.count >= row.TargetCount());
    Grant(account, row.Reward());
    festa = {festa.week, step + 1};
}

Json FestaKeys(Account& account)
{
    const Festa& festa = CurrentFesta(account);
    return {{"eventStep", festa.step},
            {"eventCnt", festa.count},
            {"eventStartTime", WEEKS.Start(festa.week)},
            {"eventEndTime", WEEKS.End(festa.week)}};
}

} // namespace tw::server
