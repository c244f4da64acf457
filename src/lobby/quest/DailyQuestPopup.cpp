/*
 * Lists the day's quests, orders them on the screen by state and fades them in one by one. When
 * the timer reaches the end of the day, the popup syncs the quests, rebuilds the rows and logs in
 * again for the new server time and day's end, from which the next countdown starts. The flag
 * bSyncQuest holds the popup open meanwhile, as a row's RewardOn does during a claim.
 */
#include "lobby/quest/DailyQuestPopup.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "foundation/SceneObjectUtil.h"
#include "lobby/hub/MainUI.h"
#include "lobby/quest/DailyQuestListItem.h"
#include "lobby/quick/QuickDailyQuestInfo.h"
#include "player/quest/Quest.h"
#include "signin/account/LoginManager.h"
#include "ui/lists/Rows.h"
#include "ui/widgets/TextTimer.h"

namespace tw {

namespace {

constexpr int FRAMES_BEFORE_FADE = 2;
constexpr float SECONDS_BETWEEN_ROWS = 0.1f;

void RefreshQuickPanel()
{
    if (MainUI* lobby = MainUI::Instance()) lobby->quickDailyQuestInfo->RefreshQuest();
}

} // namespace

TW_BEHAVIOUR(DailyQuestPopup, AnimatedPopup)
{
    TW_FIELDS(remainTimer, contentTrans, rowTemplate);
}

void DailyQuestPopup::Create()
{
    Build<DailyQuestPopup>("DailyQuestPopup").Init();
}

void DailyQuestPopup::Init()
{
    Open();
    StartRemainTimer();
    // Makes the rows that InitTween then resets and fades, so it must come first.
    InitQuest();
    InitTween();
}

void DailyQuestPopup::OnTop()
{
    AnimatedPopup::OnTop();
    for (const auto& row : questList) row->RefreshItem();
}

void DailyQuestPopup::InitQuest()
{
    const auto& quests = Quest::Instance().MyQuestDaily();
    const auto rows = ShowRows(questList, quests.size(), *contentTrans, *rowTemplate,
                               [this](DailyQuestListItem& row) { row.onBack.Connect(this, [this] { Close(); }); });
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i]->SetName(SceneObjectUtil::GetDecimalStringThree(quests[i]->ID()));
        rows[i]->Set(*quests[i], [this] { OnCompleteQuest(); });
    }
    // Each pass moves its rows to the end, so the order of the passes becomes the order on the
    // screen. Rows in the states ING, DONE, OVER, DONE come out as second, fourth, first, third.
    // Only the nodes move; questList keeps its order.
    for (const QuestState state : {QuestState::DONE, QuestState::ING, QuestState::OVER})
        for (DailyQuestListItem* row : rows)
            if (row->CurrentQuestState() == state) row->GetNode().SetAsLastSibling();
}

void DailyQuestPopup::InitTween()
{
    // Reset here and not in the routine, whose first fade starts two frames later.
    for (const auto& row : questList) row->TweenReset();
    contentTrans->SetLocalPosition({});
    StartRoutine(FadeInRows());
}

Routine DailyQuestPopup::FadeInRows()
{
    for (int frame = 0; frame < FRAMES_BEFORE_FADE; ++frame) co_await NextFrame();
    // Row 3 starts after 0.3 seconds. Inactive rows are skipped but still use up their delay.
    for (size_t i = 0; i < questList.size(); ++i)
        if (questList[i]->ActiveSelf()) questList[i]->PlayTween(float(i) * SECONDS_BETWEEN_ROWS);
}

void DailyQuestPopup::OnCompleteQuest()
{
    RefreshQuickPanel();
    // The claimed row has already redrawn itself. The DAILY_DONEQUEST row is redrawn as well,
    // since the claim may have moved its progress; the list need not have one.
    const auto tally =
        std::ranges::find(questList, QuestTypeID::DAILY_DONEQUEST, &DailyQuestListItem::CurrentQuestType);
    if (tally != questList.end()) (*tally)->RefreshItem();
}

void DailyQuestPopup::StartRemainTimer()
{
    remainTimer->StartTimer(GameManager::DayInitTime(), [this] { OnExpireDay(); }, Timer_Display_Type::HOUR_MIN_SEC);
}

void DailyQuestPopup::OnExpireDay()
{
    bSyncQuest = true;
    Quest::Instance().SyncMyQuestDaily(WhileAlive([this](const Reply& reply) { OnSyncQuest(reply); }));
}

void DailyQuestPopup::OnSyncQuest(const Reply& reply)
{
    // After a good sync the flag stays up until the login has answered too. A failed sync lowers
    // it, so that the popup can be closed.
    bSyncQuest = reply.Ok();
    if (!reply.Ok()) return;
    InitQuest();
    RefreshQuickPanel();
    Quest::Instance().CheckDailyQuestAlarm();

    // Held by Ref and not wrapped in WhileAlive, because the new times must be stored even if the
    // popup is gone.
    LoginManager::Instance()->SendGameLogin([popup = Ref<DailyQuestPopup>(this)](const Reply& login) {
        if (popup) popup->bSyncQuest = false;
        if (!login.Ok()) return;
        UtcTime::SetServerTime(login.json.Get<int64_t>("serverTime"));
        // Stored before StartRemainTimer, which reads it back.
        GameManager::SetDayInitTime(login.json.Get<int64_t>("dayInitTime"));
        if (popup) popup->StartRemainTimer();
    });
}

void DailyQuestPopup::Close()
{
    if (!bSyncQuest && std::ranges::none_of(questList, &DailyQuestListItem::RewardOn)) AnimatedPopup::Close();
}

} // namespace tw
