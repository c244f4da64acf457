/*
 * Draws one daily quest and carries out its claim. Set binds the row to a quest, and RefreshItem
 * picks the button and progress from the state held by Quest. A claim goes to the server, then
 * into Quest, then to the reward display; only after that is the row redrawn and its holder told.
 */
#include "lobby/quest/DailyQuestListItem.h"

#include "core/tables/QuestRows.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "foundation/AnalyticsEvent.h"
#include "lobby/events/ClaimedRewards.h"
#include "lobby/quest/QuestBait.h"
#include "net/NetworkManager.h"
#include "player/quest/Quest.h"
#include "ui/UIManager.h"
#include "ui/widgets/FixedText.h"

namespace tw {

namespace {

/// The one quest whose claim the analytics service hears of.
constexpr uint16_t REPORTED_QUEST_ID = 8;

} // namespace

TW_BEHAVIOUR(DailyQuestListItem, QuestListItem)
{
    TW_FIELDS(titleIcon, titleText, progressImg, progressText, completedTextGO, onBack);
    TW_HANDLERS(OnClickShortcut, OnClickGoFishing, OnCompleteBtn);
}

void DailyQuestListItem::Set(const EncQuestDaily& quest, Action onCompleted)
{
    _onCompleted = std::move(onCompleted);
    // The pointer and the id come first, because the calls below look up the type through one and
    // the state through the other. The table row must outlive this item.
    _data = &quest.GameData();
    id = quest.ID();

    titleIcon->SetSprite(UIManager::QuestIconName(CurrentQuestType()));
    completedTextGO->SetActive(CurrentQuestType() == QuestTypeID::DAILY_DONEQUEST);
    titleText->SetText(UIManager::QuestContent(CurrentQuestType(), _data->QuestVal_1));
    ShowRewardCell(_data->Reward(), false);
    RefreshItem();
}

QuestTypeID DailyQuestListItem::CurrentQuestType() const
{
    return _data->questType();
}

QuestState DailyQuestListItem::CurrentQuestState() const
{
    return Quest::Instance().DailyQuestState(id);
}

void DailyQuestListItem::RefreshItem()
{
    if (CurrentQuestState() == QuestState::OVER) {
        ShowStep(Step::CLAIMED);
        return progressImg->SetFillAmount(1);
    }
    // DONE means reached but not yet claimed. An unfinished quest for a rarity offers fishing, any
    // other a shortcut.
    if (CurrentQuestState() == QuestState::DONE)
        ShowStep(Step::CLAIM);
    else
        ShowStep(_data->AsksForRarity() ? Step::GO_FISHING : Step::SHORTCUT);

    const Quest& quests = Quest::Instance();
    progressText->SetText(quests.GetQuestDailyProgress(id), int(quests.GetQuestDailyCondition(id)));
    progressImg->SetFillAmount(quests.GetDailyQuestProgressRatio(id));
}

void DailyQuestListItem::OnCompleteBtn()
{
    rewardOn = true;
    // The row may be gone when the reply comes, so the callback tests its Ref and keeps its own
    // pointer to the quest. The claim is then recorded even without a row.
    const auto onComplete = [row = Ref<DailyQuestListItem>(this), quest = _data](const Reply& reply) {
        // RET_ALREADY_PAID goes on like a success, so that the quest is completed here too. Other
        // failures free the row for another try.
        if (!reply.Ok() && reply.ret != RET_ALREADY_PAID) {
            if (row) row->rewardOn = false;
            return;
        }
        if (reply.Ok() && quest->questID() == REPORTED_QUEST_ID)
            LogNumberedEvent(AnalyticsEvent::DONE_DAILYQUEST_, REPORTED_QUEST_ID);
        Quest::Instance().CompleteQuestDaily(quest->questID());
        ReceiveRewards(reply, RewardPkgData(quest->Reward()), [row] {
            if (row) row->OnEndReward();
        });
    };
    NetworkManager::Instance()->SendWithDictionary(Packet::DAILY_QUEST_REWARD, {{"dailyQuestID", id}}, onComplete);
}

void DailyQuestListItem::OnEndReward()
{
    RefreshItem();
    if (_onCompleted) _onCompleted();
    // Lowered last, so that RewardOn still holds while _onCompleted runs.
    rewardOn = false;
}

void DailyQuestListItem::OnClickShortcut()
{
    // With no screen to lead to, a press just asks the holder to close.
    LeadsToScreen(*_data) ? FollowShortcut(*_data) : onBack();
}

void DailyQuestListItem::OnClickGoFishing()
{
    if (const auto bait = QuestBait::For(*_data)) QuestBait::Equip(*bait, WhileAlive([this] { onBack(); }));
}

} // namespace tw
