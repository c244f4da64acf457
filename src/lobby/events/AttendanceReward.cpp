/*
 * Fills one day's cell of the attendance calendar and runs the claim of its reward. Set stores the
 * day and its rewards, and SetMarks picks the mark to show from the player's event. OnCompleteAni
 * relies on what Set stored: it sends the claim and, on the reply, settles the cell before it
 * refreshes the lobby and hands the rewards to ReceiveRewards. EndClaim finishes a claim, failed
 * or paid, and tells the enclosing popup.
 */
#include "lobby/events/AttendanceReward.h"

#include "core/tables/RewardRows.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "foundation/Localization.h"
#include "lobby/events/AttendancePopup.h"
#include "lobby/events/AttendanceRewardListItem.h"
#include "lobby/events/ClaimedRewards.h"
#include "lobby/hub/MainUI.h"
#include "player/event/GameEventManager.h"
#include "player/inventory/Inventory.h"

namespace tw {

namespace {

/// What the days after `paid` and before `day` pay, in the table's order, as their cells show it.
RewardPkgData EarlierDaysRewards(int paid, int day)
{
    RewardPkgData rewards;
    for (const ServerAttendanceReward& row : GameManager::ServerGD().AttendanceReward) {
        // Both ends are left out: with `paid` 2 and `day` 5, only days 3 and 4 are gathered. The
        // claimed day itself comes from the cell's own package.
        if (row.Step() <= paid || row.Step() >= day) continue;
        const int slots = row.Step() == ServerAttendanceReward::BIG_REWARD_DAY ? 1 : ServerAttendanceReward::SLOTS;
        for (int slot = 0; slot < slots; ++slot)
            if (const RewardItemData reward = row.Slot(slot); reward.sortID != SortID::NONE)
                rewards.rewardList.push_back(reward);
    }
    return rewards;
}

} // namespace

TW_BEHAVIOUR(AttendanceReward, Behaviour)
{
    TW_FIELDS(rewardableGO, rewardedGO, dayText, rewardList);
    TW_HANDLERS(OnCompleteAni);
}

void AttendanceReward::Set(const ServerAttendanceReward& data, const EncAttendanceEvent& event)
{
    day = data.Step();
    dayText->SetText(Localization::Get("day_num", day));

    _rewardPkg.Clear();
    // The big day fills the first item alone and leaves the others as they are.
    const size_t slots = day == ServerAttendanceReward::BIG_REWARD_DAY ? 1 : rewardList.size();
    for (size_t slot = 0; slot < slots; ++slot) {
        const RewardItemData reward = data.Slot(int(slot));
        rewardList[slot]->Init(reward, true);
        // An empty slot still goes through Init, which hides it, but stays out of the package.
        if (reward.sortID != SortID::NONE) _rewardPkg.rewardList.push_back(reward);
    }

    SetMarks(event);
}

void AttendanceReward::SetMarks(const EncAttendanceEvent& event)
{
    if (day == 0) return; // a cell past the table's days keeps its template's look
    rewardedGO->SetActive(event.Step() >= day);
    // With Step 2 and Count 3, days 1 and 2 show as rewarded, day 3 as rewardable and day 4 as
    // neither.
    rewardableGO->SetActive(event.Step() < day && event.Count() == day);
}

void AttendanceReward::OnCompleteAni()
{
    const auto event = GameEventManager::Instance().MyAttendanceEvent();
    if (!event) return EndClaim(false);

    // The server pays unclaimed earlier days along with this one, and those may hold a pack.
    const bool paysEarlierDays = event->Count() > event->Step() + 1;
    // Gathered before the claim is sent, so the list rests on the step as it stood before this
    // claim.
    RewardPkgData rewards = EarlierDaysRewards(event->Step(), day);
    std::ranges::copy(_rewardPkg.rewardList, std::back_inserter(rewards.rewardList));
    // The cell may be gone when the reply comes. Only its own drawing depends on it; the rewards
    // are received either way.
    const auto onReply = [=, cell = Ref<AttendanceReward>(this)](const Reply& reply) {
        if (cell) cell->EndClaim(reply.Ok());
        if (!reply.Ok()) return;
        if (cell && paysEarlierDays)
            if (AttendancePopup* popup = cell->GetInParent<AttendancePopup>()) popup->RefreshMarks();
        if (MainUI* lobby = MainUI::Instance()) lobby->InitGameEvent();
        if (paysEarlierDays) Inventory::Instance().SyncCardpack();
        ReceiveRewards(reply, rewards);
    };
    GameEventManager::Instance().SendMyEventReward(GameEventID::ATTENDANCE, event->Count(), onReply);
}

void AttendanceReward::EndClaim(bool rewarded)
{
    // Rewardable reads this node, so it goes off before the popup hears that the claim has ended.
    rewardableGO->SetActive(false);
    rewardedGO->SetActive(rewarded);
    if (AttendancePopup* popup = GetInParent<AttendancePopup>()) popup->OnClaimEnded();
}

} // namespace tw
