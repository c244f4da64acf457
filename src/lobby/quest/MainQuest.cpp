/*
 * Shows the current main quest through its list item: drawn on Awake, played in from the start
 * position whenever the panel is enabled, and reset when it is disabled.
 */
#include "lobby/quest/MainQuest.h"

#include "engine/markup/Binder.h"
#include "foundation/Localization.h"
#include "lobby/quest/MainQuestListItem.h"
#include "ui/popups/ToastManager.h"

namespace tw {

TW_BEHAVIOUR(MainQuest, Behaviour)
{
    TW_FIELDS(questInfo, contentTrans);
    TW_HANDLERS(OnClickNextBtn);
}

void MainQuest::RefreshQuest()
{
    questInfo->SetCurrentQuest();
}

void MainQuest::OnEnable()
{
    contentTrans->SetLocalPosition({});
    questInfo->PlayTween(0);
}

void MainQuest::OnDisable()
{
    questInfo->TweenReset();
}

void MainQuest::OnClickNextBtn()
{
    ToastManager::Instance()->SetToast(Localization::Get("questwarn"));
}

} // namespace tw
