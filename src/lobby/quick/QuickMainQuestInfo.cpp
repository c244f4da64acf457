/*
 * Keeps the lobby card in step with the current main quest. Refresh() reads the quest's state,
 * hides the card when the quests are over and otherwise sets the row, the buttons and the hints.
 * The equip button has its own smaller refresh, which also runs after a bait change. Folding the
 * card is separate: _bQuestShow holds the wanted pose and bPlayingQuestShow blocks taps while the
 * slide runs.
 */
#include "lobby/quick/QuickMainQuestInfo.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/motion/Animator.h"
#include "engine/ui/Image.h"
#include "foundation/AnalyticsEvent.h"
#include "lobby/help/UIManualPopup.h"
#include "lobby/quest/MainQuestListItem.h"
#include "lobby/quest/MainQuestPopup.h"
#include "lobby/quest/QuestBait.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "tutorial/GuideManager.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/widgets/FixedText.h"

namespace tw {

namespace {

// May be null; BaitToEquip() takes a null row as a quest that needs no bait.
const ServerQuestMainData* CurrentQuestRow()
{
    return GameManager::ServerGD().GetMainQuestData(Quest::Instance().CurrentMainQuestID());
}

/// The bait to change to for the quest; null when it needs none, or has it on the hook.
std::shared_ptr<EncInvenBaitEx> BaitToEquip(const ServerQuestMainData* quest)
{
    const auto bait = quest ? QuestBait::For(*quest) : nullptr;
    return bait && bait->FishID() != Inventory::Instance().EquippedBait()->FishID() ? bait : nullptr;
}

} // namespace

TW_BEHAVIOUR(QuickMainQuestInfo, CachedBehaviour)
{
    TW_FIELDS(questInfo, questInfoGO, shortcutGO, getRewardGO, quickEquipBaitGO, mapIcon, fishIcon, levelText);
    TW_FIELDS(baitEquipGuideGO, gearUpgradeGuideGO, getRewardGuideGO, showQuestAni);
    TW_HANDLERS(OnClickQuestInfo, OnClickInfoBtn, OnClickQuickEquip, OnClickShowQuest, OnCompleteAni_ShowQuest);
}

// The panel has nothing to close before the row's shortcut is followed.
void QuickMainQuestInfo::Awake()
{
    CachedBehaviour::Awake();
    questInfo->onBack.Connect(this, [](Action then) {
        if (then) then();
    });
}

// Hiding rewinds the animator, which would leave a folded card showing, or a slide without its end.
void QuickMainQuestInfo::OnEnable()
{
    // A slide cut off by hiding does not report its end, so without this reset OnClickShowQuest()
    // would go on ignoring taps.
    bPlayingQuestShow = false;
    showQuestAni->Play(_bQuestShow ? "Opened" : "Closed");
}

void QuickMainQuestInfo::Refresh()
{
    const Quest& quests = Quest::Instance();
    SetActive(!quests.CurrentMainQuestOver());
    if (!ActiveSelf()) return;

    questInfo->SetCurrentQuest();
    const QuestState state = quests.CurrentMainQuestState();
    // In any other state both nodes stay as they were.
    if (state == QuestState::ING || state == QuestState::DONE) {
        questInfoGO->SetActive(state == QuestState::ING);
        getRewardGO->SetActive(state == QuestState::DONE);
    }
    // Undoes SetShortcut(), so a caller that wants the shortcut button must call that after
    // Refresh(), not before.
    shortcutGO->SetActive(false);
    RefreshQuickEquip();
    gearUpgradeGuideGO->SetActive(false);
    getRewardGuideGO->SetActive(quests.CurrentMainQuestID() == GET_REWARD_QUEST_ID && state == QuestState::DONE &&
                                !GuideManager::IsUnfinished());
}

void QuickMainQuestInfo::RefreshQuickEquip()
{
    const auto bait = BaitToEquip(CurrentQuestRow());
    quickEquipBaitGO->SetActive(bait != nullptr);
    // The hint needs both a bait to change to and quest 1004; it goes away with the button once
    // the bait is on the hook.
    baitEquipGuideGO->SetActive(bait && Quest::Instance().CurrentMainQuestID() == QUICK_GUIDE_QUEST_ID);
    if (bait) ShowBait(*bait);
}

void QuickMainQuestInfo::ShowBait(const EncInvenBaitEx& bait)
{
    // Exactly one of the two icons shows. The map icon is switched through its parent, so whatever
    // surrounds it there goes with it.
    mapIcon->Parent()->SetActive(bait.IsFisheryBait());
    fishIcon->SetActive(!bait.IsFisheryBait());
    if (bait.IsFisheryBait())
        mapIcon->SetSprite(UIManager::FisheryIconName(bait.FisheryID()));
    else
        fishIcon->SetSprite(UIManager::GetSpriteWithFishAtlas(bait.FishID()));
    levelText->SetText(int(bait.Level()));
}

void QuickMainQuestInfo::OnClickQuickEquip()
{
    LogEvent(AnalyticsEvent::CLICK_MENU_EQUIPBAIT);
    // The bait is worked out again at the tap, since the inventory may have changed after the
    // button was last refreshed. The callback then hides the button, unless the card is gone by
    // that time.
    if (const auto bait = BaitToEquip(CurrentQuestRow()))
        UIHooks::Current().equipBait(bait->IDX(), WhileAlive([this] { RefreshQuickEquip(); }));
}

void QuickMainQuestInfo::OnClickQuestInfo()
{
    LogEvent(AnalyticsEvent::CLICK_MENU_MAINQUEST);
    MainQuestPopup::Create();
}

void QuickMainQuestInfo::SetShortcut()
{
    questInfoGO->SetActive(false);
    getRewardGO->SetActive(false);
    shortcutGO->SetActive(true);
}

void QuickMainQuestInfo::OnClickInfoBtn()
{
    UIManualPopup::Create(MenuID::QUEST);
}

void QuickMainQuestInfo::SetQuestShow(bool show)
{
    // Stored before the slide starts, so that OnEnable() can restore the right pose if the card is
    // hidden halfway.
    _bQuestShow = show;
    showQuestAni->SetTrigger(show ? "Open" : "Close");
}

void QuickMainQuestInfo::OnClickShowQuest()
{
    // Further taps are dropped until OnCompleteAni_ShowQuest() clears the flag.
    if (std::exchange(bPlayingQuestShow, true)) return;
    SetQuestShow(!_bQuestShow);
}

} // namespace tw
