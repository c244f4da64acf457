/*
 * Fills the attendance calendar from the player's current event and holds the popup open while a
 * day's reward is still waiting. A close asked for in that time is remembered, and OnClaimEnded
 * tries it again. Tapped rewards share a single name tag, which moves to whichever was tapped
 * last.
 */
#include "lobby/events/AttendancePopup.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "lobby/events/AttendanceReward.h"
#include "lobby/events/AttendanceRewardListItem.h"
#include "player/event/GameEventManager.h"
#include "ui/lists/RewardNameTag.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

namespace {
constexpr Vec3 NAME_TAG_OFFSET{40, 0, 0};
}

TW_BEHAVIOUR(AttendancePopup, AnimatedPopup)
{
    TW_FIELDS(attendanceRewardList, eventEndTimer, rewardNameTag);
}

void AttendancePopup::Create(Action onEnd)
{
    Build<AttendancePopup>("AttendancePopup").Init(std::move(onEnd));
}

void AttendancePopup::Init(Action onEnd)
{
    Open();
    onBack.Connect(std::move(onEnd));
    for (auto* slot : GetAllInChildren<AttendanceRewardListItem>())
        slot->onSelected.Connect(this, &AttendancePopup::OnSelectedReward);
    Set();
    // Set even when there is no event, as the popup could otherwise never close.
    filled = true;
}

void AttendancePopup::Set()
{
    const auto event = GameEventManager::Instance().MyAttendanceEvent();
    if (!event) return;
    event->MarkShown();
    // The end of the event goes through Close as well, so it too waits for an unpaid day.
    eventEndTimer->StartTimer(event->EndTime(), [this] { Close(); }, Timer_Display_Type::MULTI_DAY);

    const auto& days = GameManager::ServerGD().AttendanceReward;
    // The shorter list sets the limit: with 7 days of data and 5 slots, the first 5 are filled.
    for (size_t i = 0; i < std::min(days.size(), attendanceRewardList.size()); ++i)
        attendanceRewardList[i]->Set(days[i], *event);
}

void AttendancePopup::RefreshMarks()
{
    if (const auto event = GameEventManager::Instance().MyAttendanceEvent())
        for (const Ref<AttendanceReward>& day : attendanceRewardList) day->SetMarks(*event);
}

bool AttendancePopup::Closable() const
{
    // Until the days are filled none would look rewardable, so `filled` keeps an early close from
    // slipping through.
    return filled && std::ranges::none_of(attendanceRewardList, &AttendanceReward::Rewardable);
}

void AttendancePopup::Close()
{
    if (Closable()) return AnimatedPopup::Close();
    // The waiting day is paid first; a press on X meanwhile is kept, so that one is enough.
    closeAsked = filled;
}

void AttendancePopup::OnBackKey()
{
    // Unlike Close, a refused Back key leaves no request behind.
    if (Closable()) AnimatedPopup::Close();
}

void AttendancePopup::OnClaimEnded()
{
    if (closeAsked) Close();
}

void AttendancePopup::OnSelectedReward(AttendanceRewardListItem& item)
{
    // The tag is filled and moved only for a different reward. A second tap on the same one goes
    // straight to the tag's OnClick.
    if (_focusedReward.Get() != &item) {
        _focusedReward = &item;
        rewardNameTag->Init(item.sortid, item.RewardTitle());
        Node& tag = rewardNameTag->GetNode();
        tag.SetPosition(item.TagPosition());
        // The offset is added to the local position, after the tag has been placed on the item, so
        // it shifts the tag by 40 along x in its parent's units.
        tag.SetLocalPosition(tag.LocalPosition() + NAME_TAG_OFFSET);
    }
    rewardNameTag->OnClick();
}

} // namespace tw
