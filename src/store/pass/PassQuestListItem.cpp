/*
 * Presents one pass quest as a row and acts on its buttons. SubjectOf sorts the quest type into a
 * subject, and the icon, the title, the bait and the choice of button follow from it. Set binds
 * the row to a quest and RefreshItem redraws what can change. A claim goes to the server and marks
 * the quest on reply, while the other buttons lead to another screen, to the bait or back through
 * _onBack.
 */
#include "store/pass/PassQuestListItem.h"

#include "core/tables/QuestRows.h"
#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "lobby/quest/QuestBait.h"
#include "player/inventory/Inventory.h"
#include "player/pass/SeasonPass.h"
#include "store/pass/SeasonPassUI.h"
#include "ui/UIManager.h"
#include "ui/popups/ToastManager.h"
#include "ui/widgets/FixedText.h"

namespace tw {

namespace {

using enum QuestTypeID;

// The reply code for a quest that the server has paid before. It is handled like a success, so the
// quest does not stay claimable here.
constexpr int ALREADY_PAID = 3;

/// What a quest's text names, and with that the bait that serves it.
enum class Subject { UNKNOWN, FISHERY, RARITY, SPECIES, ITEM, CONTEST };

// A quest type that is missing here becomes UNKNOWN: its title is "?", it has no bait, and while
// it runs it shows the fishing button, which then does nothing.
Subject SubjectOf(const ServerPassQuestData& quest)
{
    switch (quest.questType()) {
    case PASSDAILY_CATCHFISH:
    case PASSSEASON_COLLECT_POINT:
    case PASSSEASON_RECORD_POINT: return Subject::FISHERY;
    case PASSDAILY_CATCHFISH_TYPE:
    case PASSSEASON_RECORD_POINT_TYPE: return Subject::RARITY;
    case PASSSEASON_CATCHFISH_ID_POINT:
    case PASSSEASON_CATCHFISH_ID_STAR:
    case PASSSEASON_COLLECT_STAR_ID: return Subject::SPECIES;
    case PASSDAILY_USEITEM_EXPENDABLE: return Subject::ITEM;
    case PASSDAILY_JOIN_RIVAL:
    case PASSSEASON_RANK_CHAMP:
    case PASSSEASON_WIN_RIVAL: return Subject::CONTEST;
    default: return Subject::UNKNOWN;
    }
}

std::string IconOf(const ServerPassQuestData& quest)
{
    // Rarity and species quests take the icon of their fish, whatever the quest type is. The
    // switch below settles the others by type.
    if (SubjectOf(quest) == Subject::RARITY) return UIManager::FishTypeIconName(quest.fishType());
    if (SubjectOf(quest) == Subject::SPECIES) return UIManager::FishIconName(quest.fishID());
    switch (quest.questType()) {
    case PASSDAILY_CATCHFISH: return "ico_dq1_fishing";
    case PASSDAILY_USEITEM_EXPENDABLE: return UIManager::ExpItemIconName(quest.sortID());
    case PASSDAILY_JOIN_RIVAL: return "ico_dq_rival";
    case PASSSEASON_COLLECT_POINT: return "ico_dq_point";
    case PASSSEASON_RECORD_POINT: return "ico_dq_pointbest";
    case PASSSEASON_RANK_CHAMP: return "ico_dq_champ";
    case PASSSEASON_WIN_RIVAL: return "ico_dq_rivalwin";
    default: return UIManager::QuestIconName(quest.questType());
    }
}

std::string TitleOf(const ServerPassQuestData& quest)
{
    // Passes the names in the order given and the quest's count last, so the order of names in
    // each case below must suit the text of that quest type.
    const auto text = [&](const auto&... names) {
        return UIManager::QuestContent(quest.questType(), names..., quest.count());
    };
    const std::string fishery = UIManager::FisheryTitle(quest.fisheryID);
    switch (SubjectOf(quest)) {
    case Subject::FISHERY: return text(fishery);
    case Subject::RARITY: return text(fishery, UIManager::FishType(quest.fishType()));
    case Subject::SPECIES: return text(fishery, UIManager::FishTitle(quest.fishID()));
    case Subject::ITEM: return text(UIManager::ItemTitle(quest.sortID()));
    case Subject::CONTEST: return text();
    default: return "?";
    }
}

/// Null for a quest that asks for no catch.
std::shared_ptr<EncInvenBaitEx> BaitFor(const ServerPassQuestData& quest)
{
    const Inventory& inventory = Inventory::Instance();
    switch (SubjectOf(quest)) {
    case Subject::RARITY: return inventory.GetBait(inventory.GetBestLevelBait(quest.fishType(), quest.fisheryID));
    case Subject::SPECIES:
        // Bait of level 0 does not count as usable. The quest then falls through to the fishery's
        // own bait.
        if (auto bait = inventory.GetBaitByFishID(quest.fishID()); bait && bait->Level() > 0) return bait;
        [[fallthrough]];
    case Subject::FISHERY: return inventory.GetFisheryBaitOnFishery(quest.fisheryID);
    default: return nullptr;
    }
}

} // namespace

TW_BEHAVIOUR(PassQuestListItem, ListItem)
{
    TW_FIELDS(titleIcon, titleText, progressImg, progressText, getPearlText, loopCountGO, loopCountText);
    TW_FIELDS(shortcutBtnGO, getRewardBtnGO, goFishingBtnGO, completeBtnGO, completedGO);
    TW_HANDLERS(OnClickCompleteBtn, OnClickShortcut, OnClickGoFishing);
}

void PassQuestListItem::Set(std::shared_ptr<EncPassQuest> quest, Action onCompleted, Action onBack, int index)
{
    // The quest is moved into the member first, and everything below reads it from there.
    _quest = std::move(quest);
    _onCompleted = std::move(onCompleted);
    _onBack = std::move(onBack);
    id = _quest->ID();
    idx = uint64_t(index);

    const ServerPassQuestData& data = _quest->GameData();
    titleIcon->SetSprite(IconOf(data));
    titleText->SetText(TitleOf(data));
    loopCountGO->SetActive(data.loopCnt > 1);
    getPearlText->SetValue(data.Value_2);
    RefreshItem();
}

void PassQuestListItem::RefreshItem()
{
    const ServerPassQuestData& data = _quest->GameData();
    const bool over = _quest->CompletedQuest();
    // Running means neither completed nor done. It gates both the shortcut and the fishing button,
    // and the subject picks one of them, so the two never show together.
    const bool running = !over && !_quest->DoneQuest();
    const bool playedElsewhere = SubjectOf(data) == Subject::ITEM || SubjectOf(data) == Subject::CONTEST;
    completedGO->SetActive(over);
    completeBtnGO->SetActive(over);
    getRewardBtnGO->SetActive(_quest->DoneQuest());
    shortcutBtnGO->SetActive(running && playedElsewhere);
    goFishingBtnGO->SetActive(running && !playedElsewhere);

    progressText->SetText(_quest->Count(), data.targetCnt());
    // A completed quest fills the bar whatever its count is. Otherwise 3 of 12 gives 0.25, and a
    // target of 0 is divided as 1.
    progressImg->SetFillAmount(over ? 1 : float(_quest->Count()) / float(std::max(data.targetCnt(), 1)));
    // Shows the rounds that are left: with loopCnt 3 and one round done, the values are 2 and 3.
    loopCountText->SetText(data.loopCnt - _quest->LoopCount(), int(data.loopCnt));
}

void PassQuestListItem::OnClickCompleteBtn()
{
    // The buttons swap before the reply arrives, so the claim cannot be tapped again meanwhile. If
    // the claim fails, RefreshItem in OnEndReward sets them back from the quest's state.
    getRewardBtnGO->SetActive(false);
    completeBtnGO->SetActive(true);
    // The quest is captured apart from the row, because the row may be gone or bound to another
    // quest when the reply comes. The quest is marked in either case, and the row is touched only
    // if it still exists.
    SeasonPass::Instance().SendQuestReward(*_quest,
                                           [quest = _quest, row = Ref<PassQuestListItem>(this)](const Reply& reply) {
                                               // Leaves before the quest is marked, as the sync
                                               // replaces the quest records and the screen's rows
                                               // are rebuilt from them.
                                               if (reply.ret == SeasonPassUI::OUT_OF_DATE)
                                                   return SeasonPassUI::Resync();
                                               const bool paid = reply.Ok() || reply.ret == ALREADY_PAID;
                                               if (paid) quest->SetCompleted();
                                               if (row) row->OnEndReward(paid);
                                           });
}

void PassQuestListItem::OnEndReward(bool paid)
{
    RefreshItem();
    if (!paid) return;
    ToastManager::Instance()->SetToast(Localization::Get("reward_complete"));
    _onCompleted();
}

void PassQuestListItem::OnClickShortcut()
{
    const ServerPassQuestData& data = _quest->GameData();
    // A quest without a shortcut sends the player back through the callback that Set received.
    if (data.ShortcutID == 0) return _onBack();
    UIManager::Instance()->GoShortcutUI(ShortcutID(data.ShortcutID), data.ShortcutDetail);
}

void PassQuestListItem::OnClickGoFishing()
{
    const auto bait = BaitFor(_quest->GameData());
    if (!bait) return;
    // At the quest's own fishery the bait can be equipped on the spot, with _onBack passed along.
    // Elsewhere the bait is saved as an EQUIP shortcut first, and then the quest's own shortcut is
    // followed.
    if (_quest->FisheryID() == StageManager::Instance().CurrentFisheryID()) return QuestBait::Equip(*bait, _onBack);
    UIManager::Instance()->SaveShortcutUI(ShortcutID::EQUIP, uint16_t(SortID::BAIT), bait->IDX());
    OnClickShortcut();
}

} // namespace tw
