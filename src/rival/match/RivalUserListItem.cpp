/*
 * Works out how the player's battle against each member of the group stands and shows it. A row
 * keeps its record, derives a status from it, and picks its buttons and timer by that status. The
 * player's own panel counts the statuses held by the rows, so the rows must be set before it.
 */
#include "rival/match/RivalUserListItem.h"

#include "core/rules/ContestRules.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/UtcTime.h"
#include "rival/match/RivalBattle.h"
#include "rival/match/RivalTier.h"
#include "rival/ranking/RankingRows.h"
#include "signin/account/LoginManager.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

namespace {

RivalStatus StatusOf(const RivalMatchData& data)
{
    using enum RivalStatus;
    if (data.userID == LoginManager::UserID()) return NONE;
    if (data.myScore == Rules::RIVAL_UNFOUGHT) return READY;
    // A started battle is ING before its end time and WAIT from then on, so the same record gives
    // a different status later.
    if (data.myScore == Rules::RIVAL_RUNNING) return UtcTime::NowMillis() < data.battleEndTime ? ING : WAIT;
    // An outcome needs both the opponent's score and a getRP of at least 1; with getRP at 0 the
    // row stays at WAIT even when both scores are in.
    return data.score != RivalMatchData::NO_SCORE && data.getRP >= 1 ? RivalOutcome(data.myScore, data.score) : WAIT;
}

} // namespace

TW_BEHAVIOUR(RivalUserListItem, ListItem)
{
    TW_FIELDS(rankBadge, layouts, angler, pointText, playBtnToggle, readyBtnToggle, remainTimer, mineGO);
    TW_HANDLERS(OnSelected);
}

void RivalUserListItem::Set(RivalMatchData data)
{
    matchData = std::move(data);
    idx = matchData.battleIDX;
    status = StatusOf(matchData);

    rankBadge->Set(matchData.ranking);
    const size_t layout = ShowFittingLayout(*this, *layouts);
    angler.at(layout)->Set(matchData);
    pointText.at(layout)->SetText(std::to_string(matchData.battlePoint));

    mineGO->SetActive(status == RivalStatus::NONE);
    playBtnToggle->SetActive(status != RivalStatus::NONE);
    // The status number picks the object, so the order of RivalStatus must match the toggle's
    // objects.
    if (status != RivalStatus::NONE) playBtnToggle->SetToggleObject(int(status));
    if (status == RivalStatus::READY) readyBtnToggle->SetToggleObject(matchData.score != RivalMatchData::NO_SCORE);
    if (status != RivalStatus::ING) return;
    remainTimer->SetTimeColor(RivalBattle::LAST_SECONDS, Color::RED);
    // When time runs out the row is set again from its own record, to move it from ING to WAIT.
    // Set takes its argument by value, so it works on a copy of the member it overwrites.
    remainTimer->StartTimer(matchData.battleEndTime, WhileAlive([this] { Set(matchData); }),
                            Timer_Display_Type::MIN_SEC);
}

void RivalUserListItem::OnSelected()
{
    // Only a running battle has to pass CheckResumable; any other status goes straight to the
    // click.
    if (status != RivalStatus::ING || RivalBattle::CheckResumable(matchData.battleEndTime)) OnClick();
}

TW_BEHAVIOUR(RivalRankerInfo, Behaviour)
{
    TW_FIELDS(angler, tierIcon, tierText, rankingText, winText, loseText, waitText, pointText);
}

void RivalRankerInfo::Set(const RivalMatchForSerialize& match, const std::vector<Ref<RivalUserListItem>>& rows)
{
    const auto count = [&rows](RivalStatus status) {
        return std::to_string(
            std::ranges::count_if(rows, [status](const auto& row) { return row->Status() == status; }));
    };
    // If the group has no record of the player, the tier comes from myTier and the rank shows a
    // dash.
    const auto mine = std::ranges::find(match.RivalGroup, LoginManager::UserID(), &RivalMatchData::userID);
    const bool listed = mine != match.RivalGroup.end();

    SetActive(true);
    angler->SetMine();
    ShowTier(listed ? mine->userTier : match.myTier, *tierIcon, tierText.Get());
    rankingText->SetText(listed ? std::to_string(mine->ranking) : "-");
    winText->SetText(count(RivalStatus::WIN));
    loseText->SetText(count(RivalStatus::LOSE));
    waitText->SetText(count(RivalStatus::WAIT));
    pointText->SetText(std::to_string(match.myBattlePoint));
}

} // namespace tw
