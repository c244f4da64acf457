/*
 * Ties the claim of a finished quest to the closing of the popup. The reward button, the row's
 * request to leave and a refresh that finds the quests over all end in Close(). There the claim is
 * hooked to onBack before the base class starts to close.
 */
#include "lobby/quest/MainQuestPopup.h"

#include "engine/markup/Binder.h"
#include "lobby/quest/MainQuestListItem.h"
#include "player/quest/Quest.h"

namespace tw {

namespace {

bool QuestIsDone()
{
    return Quest::Instance().CurrentMainQuestState() == QuestState::DONE;
}

/// Stands in for the reward popup, whose closing would have told the lobby.
void UncoverTop()
{
    if (IStacked* top = StackManager::Peek()) StackManager::Uncover(*top);
}

} // namespace

TW_BEHAVIOUR(MainQuestPopup, AnimatedPopup)
{
    TW_FIELDS(effectGO, questInfo);
    TW_HANDLERS(OnClickRewardBtn);
}

void MainQuestPopup::Create()
{
    Build<MainQuestPopup>("MainQuestPopup").Open();
}

void MainQuestPopup::Awake()
{
    AnimatedPopup::Awake();
    questInfo->onBack.Connect(this, [this](Action onEnd) { Close(std::move(onEnd)); });
}

void MainQuestPopup::OnEnable()
{
    AnimatedPopup::OnEnable();
    RefreshQuest();
}

void MainQuestPopup::RefreshQuest()
{
    if (Quest::Instance().CurrentMainQuestOver()) return Close();
    questInfo->SetCurrentQuest();
    effectGO->SetActive(QuestIsDone());
}

void MainQuestPopup::Close()
{
    // Close() can run more than once. The flag is set on the first pass with a finished quest, so
    // a further pass connects no second claim.
    if (QuestIsDone() && !std::exchange(OnBackIsPoppup, true)) onBack.Connect([this] { questInfo->Claim(UncoverTop); });
    AnimatedPopup::Close();
}

void MainQuestPopup::Close(Action onEnd)
{
    onBack.Connect(std::move(onEnd));
    Close();
}

} // namespace tw
