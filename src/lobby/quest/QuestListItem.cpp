/*
 * Fills the parts that quest rows share, switching the buttons by step and the cell by reward, and
 * tells shortcuts that open a screen from the rest.
 */
#include "lobby/quest/QuestListItem.h"

#include "core/tables/QuestRows.h"
#include "engine/markup/Binder.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"
#include "ui/lists/RewardListItem.h"
#include "ui/lists/RewardNameTag.h"

namespace tw {

TW_BEHAVIOUR(QuestListItem, ListItem)
{
    TW_OPTIONAL(rewardItem, shortcutBtnGO, goFishingBtnGO, getRewardBtnGO, completeBtnGO);
}

bool QuestListItem::LeadsToScreen(const ServerQuestData& quest)
{
    const auto shortcut = ShortcutID(quest.ShortcutID);
    return shortcut != ShortcutID::NONE && shortcut != ShortcutID::FISHERY;
}

void QuestListItem::FollowShortcut(const ServerQuestData& quest)
{
    UIManager::Instance()->GoShortcutUI(ShortcutID(quest.ShortcutID), quest.ShortcutDetail);
}

void QuestListItem::ShowStep(Step step)
{
    // Each button is compared with the same step, so one call both shows the fitting button and
    // hides the one shown before.
    ShowPart(shortcutBtnGO, step == Step::SHORTCUT);
    ShowPart(goFishingBtnGO, step == Step::GO_FISHING);
    ShowPart(getRewardBtnGO, step == Step::CLAIM);
    ShowPart(completeBtnGO, step == Step::CLAIMED);
}

void QuestListItem::ShowRewardCell(const RewardItemData& reward, bool bigIcon)
{
    if (!rewardItem) return;
    rewardItem->Init(reward, bigIcon);
    // The tag is looked up under the cell and may be missing; where it exists it shows for card
    // packs only.
    if (auto* tagBtn = rewardItem->GetInChildren<RewardNameTag>()) tagBtn->SetActive(IsCardPack(reward.sortID));
}

} // namespace tw
