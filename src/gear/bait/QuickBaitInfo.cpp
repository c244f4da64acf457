/*
 * Keeps one card in step with the bait that Inventory reports as equipped. Awake draws it once and
 * then connects Refresh to OnBaitUpgraded, so each upgrade redraws it. Refresh also remembers the
 * bait's id, which tells a change of bait from a mere redraw. The click handlers ask Inventory or
 * Quest again for what they need and use nothing remembered here.
 */
#include "gear/bait/QuickBaitInfo.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "foundation/AnalyticsEvent.h"
#include "gear/bait/BaitUpgradePopup.h"
#include "lobby/quick/QuickMainQuestInfo.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "ui/UIManager.h"

namespace tw {

namespace {

/// Whether the player is on the quest that teaches upgrading, and this is the bait of its fish.
bool IsGuided(const EncInvenBaitEx& bait)
{
    constexpr uint16_t QUEST_ID = QuickMainQuestInfo::QUICK_GUIDE_QUEST_ID;
    const ServerQuestMainData* quest = GameManager::ServerGD().GetMainQuestData(QUEST_ID);
    return Quest::Instance().CurrentMainQuestID() == QUEST_ID && quest && quest->fishID() == bait.FishID();
}

} // namespace

TW_BEHAVIOUR(QuickBaitInfo, BaitListItem)
{
    TW_FIELDS(quickUpgradeBaitGo, baitChangeAni, baitUpgradeGuideGO);
    TW_HANDLERS(OnClickUpgradeBtn, OnClickBaitInfo);
}

void QuickBaitInfo::Awake()
{
    Refresh();
    Inventory::Instance().OnBaitUpgraded.Connect(this, &QuickBaitInfo::Refresh);
}

void QuickBaitInfo::Refresh()
{
    const EncInvenBaitEx& bait = *Inventory::Instance().EquippedBait();
    Set(bait);
    quickUpgradeBaitGo->SetActive(bait.CheckUpgradable());
    baitUpgradeGuideGO->SetActive(bait.CheckUpgradable() && IsGuided(bait));
    // The id is empty on the first refresh, so the first bait appears without the change
    // animation. An upgrade of the same bait keeps its id and plays none either. The comparison
    // has to come before the new id is stored.
    if (_baitID && _baitID != bait.ID()) baitChangeAni->SetTrigger("Change");
    _baitID = bait.ID();
}

void QuickBaitInfo::OnClickUpgradeBtn()
{
    LogEvent(AnalyticsEvent::CLICK_MENU_BAITUPGRADE);
    BaitUpgradePopup::Create(Inventory::Instance().EquippedBait()->IDX());
}

void QuickBaitInfo::OnClickBaitInfo()
{
    LogEvent(AnalyticsEvent::CLICK_MENU_QUICKBAIT);
    UIManager::Instance()->OpenStackedUI(MenuID::BAIT, std::to_string(Quest::Instance().CurrentFisheryID()));
}

} // namespace tw
