/*
 * Shows the current main quest with its reward and handles the claim. Set draws a table row, and
 * first completes the quest if the inventory already meets it. Claim sends the request: a paid
 * reply goes to OnReward, which updates player, quest and inventory before the popup opens, while
 * a refusal may first fetch the server's quest again. A reply can outlive the row, so it carries
 * its own pointer to the quest. The row also serves in the lobby's quick panel, where refreshing
 * works differently.
 */
#include "lobby/quest/MainQuestListItem.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "lobby/hub/HintPopup.h"
#include "lobby/hub/MainUI.h"
#include "lobby/quest/MainQuestInfo.h"
#include "lobby/quest/QuestBait.h"
#include "lobby/quick/QuickMainQuestInfo.h"
#include "net/NetworkManager.h"
#include "player/inventory/Inventory.h"
#include "player/quest/Quest.h"
#include "player/user/UserData.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"
#include "ui/popups/RewardPopup.h"

namespace tw {

namespace {

/// The server holds another quest, or another state of it.
constexpr int RET_OUT_OF_STEP = 3;

constexpr int QUEST_IDS_PER_FISHERY_ID = 10;

// The result may be null, so callers must test it.
const ServerQuestMainData* CurrentRow()
{
    return GameManager::ServerGD().GetMainQuestData(Quest::Instance().CurrentMainQuestID());
}

void RefreshQuickPanel()
{
    if (MainUI* lobby = MainUI::Instance()) lobby->quickMainQuestInfo->Refresh();
}

/// Keeps the lobby from raising a refused quest again: closing that popup would claim it, and so on without end.
void MarkAnnounced(const ServerQuestMainData& row)
{
    const auto quest = Quest::Instance().CurrentMainQuest();
    // A resync may have put another quest in place; that one was not refused, so it is left alone.
    if (!quest || quest->ID() != row.questID()) return;
    if (quest->DoneQuest() || Inventory::Instance().CheckQuestInven(row)) quest->SetShowState(QuestState::DONE);
}

void AddGearReward(const RewardItemData& reward, const Json& reply)
{
    Inventory& inventory = Inventory::Instance();
    // The reply gives the new item's idx under a key that depends on its kind, and the reward row
    // gives the rest. Other kinds of reward add nothing here.
    if (reward.sortID == SortID::BAIT) {
        inventory.AddBait(reply.Get<uint64_t>("baitIDX"), reward.itemID, reward.amount, 0);
    } else if (IsGear(reward.sortID)) {
        const auto idx = reply.Get<uint64_t>(reward.sortID == SortID::ROD ? "rodIDX" : "lineIDX");
        inventory.AddGear(reward.sortID, idx, reward.itemID, {}, true);
    }
}

} // namespace

TW_BEHAVIOUR(MainQuestListItem, QuestListItem)
{
    TW_FIELDS(mainQuestInfo);
    TW_OPTIONAL(fisheryText, stageText, completedQuestGO);
    TW_HANDLERS(OnClickShortCut, OnClickGoFishing, OnGetRewardBtn, OnClickHintBtn);
}

void MainQuestListItem::SetCurrentQuest()
{
    if (const ServerQuestMainData* row = CurrentRow()) Set(*row);
}

void MainQuestListItem::Set(const ServerQuestMainData& data)
{
    _data = &data;
    id = data.questID();
    WritePart(fisheryText, UIManager::FisheryTitleWithIndex(data.fisheryID()));
    mainQuestInfo->SetQuestInfo(data);

    const bool chainOver = data.questType() == QuestTypeID::MAIN_OVER_LAST;
    // Takes the fishery's share off the id: quest 32 of fishery 3 gives 32 - 10 * 3, stage 2.
    // Stage 0 selects the plain title.
    SetStageTitle(chainOver ? 0 : id - QUEST_IDS_PER_FISHERY_ID * data.fisheryID());
    ShowPart(completedQuestGO, chainOver);
    if (chainOver) return;

    Quest& quests = Quest::Instance();
    // UpdateQuestMain changes the progress, so it runs only when the inventory meets the goal. It
    // must come before the state is read below, or the row would miss the step to Claim.
    const bool completedNow =
        Inventory::Instance().CheckQuestInven(data) && quests.UpdateQuestMain(quests.CurrentMainQuestID(), 1);
    // A row inside the quick panel leaves the panel alone, since refreshing it could lead back
    // here.
    if (completedNow && !InQuickPanel()) RefreshQuickPanel();

    ShowRewardCell(data.Reward(), true);
    if (quests.CurrentMainQuestState() == QuestState::DONE)
        ShowStep(Step::CLAIM);
    else
        ShowStep(data.AsksForRarity() || data.AsksForSpecies() ? Step::GO_FISHING : Step::SHORTCUT);
}

void MainQuestListItem::SetStageTitle(int stage)
{
    WritePart(stageText, stage == 0 ? Localization::Get("quest") : Localization::Get("stage_progress", stage));
}

bool MainQuestListItem::InQuickPanel() const
{
    // Relies on the parent node's name, so renaming that node in the template changes how Set and
    // OnResyncQuest behave.
    return GetNode().Parent()->Name() == "QuickMainQuest";
}

void MainQuestListItem::Claim(Action onRefused)
{
    // The exchange tests and raises the flag in one step, so a second press before the reply sends
    // nothing.
    if (!_data || std::exchange(bRewardOn, true)) return;
    ShowStep(Step::CLAIMED);

    const auto onReply = [row = Ref<MainQuestListItem>(this), quest = _data, onRefused](const Reply& reply) {
        if (row) row->bRewardOn = false;
        // A claim paid earlier takes the same path, so that the quest still moves on here.
        if (reply.Ok() || reply.ret == RET_ALREADY_PAID) return OnReward(reply, *quest);
        const auto endRefusal = [quest, onRefused] {
            MarkAnnounced(*quest);
            if (onRefused) onRefused();
        };
        // Only RET_OUT_OF_STEP needs a sync, so that MarkAnnounced sees the server's quest. The
        // refusal is then ended whether or not the sync worked.
        if (reply.ret != RET_OUT_OF_STEP) return endRefusal();
        Quest::Instance().SyncMyQuestMain([row, endRefusal](const Reply&) {
            if (row) row->OnResyncQuest();
            endRefusal();
        });
    };
    NetworkManager::Instance()->SendWithDictionary(
        Packet::MAIN_QUEST_REWARD, {{"mainQuestID", _data->questID()}, {"FisheryID", _data->fisheryID()}}, onReply);
}

void MainQuestListItem::OnReward(const Reply& reply, const ServerQuestMainData& quest)
{
    UserData& user = UserData::Instance();
    user.SetGameInfo(reply.json.As<UserData::GameInfo>(), UserData::GameInfoID::ALL);
    user.SetLevelupReward(reply.json.Get<int32_t>("levelupReward"));
    Quest::Instance().CompleteQuestMain(Quest::Instance().CurrentMainQuestID());
    // Skipped after RET_ALREADY_PAID, or the same reward could enter the inventory twice.
    if (reply.Ok()) AddGearReward(quest.Reward(), reply.json);
    RewardPopup::Create(RewardPkgData(quest.Reward()));
}

void MainQuestListItem::OnResyncQuest()
{
    InQuickPanel() ? RefreshQuickPanel() : SetCurrentQuest();
}

void MainQuestListItem::OnClickShortCut()
{
    const ServerQuestMainData* quest = CurrentRow();
    // The shortcut is handed to the listener of onBack, not followed here. It captures the table
    // row alone, so it does not depend on this item; it is empty when the quest leads to no
    // screen.
    onBack(quest && LeadsToScreen(*quest) ? [quest] { FollowShortcut(*quest); } : Action());
}

void MainQuestListItem::OnClickGoFishing()
{
    // Nothing happens before Set has run or when no bait is found. Otherwise onBack waits until
    // the bait has been equipped.
    if (const auto bait = _data ? QuestBait::For(*_data) : nullptr)
        QuestBait::Equip(*bait, WhileAlive([this] { onBack({}); }));
}

void MainQuestListItem::OnClickHintBtn()
{
    if (_data) HintPopup::Create(_data->HintID);
}

} // namespace tw
