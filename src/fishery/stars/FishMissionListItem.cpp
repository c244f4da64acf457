/*
 * Shows the mission of one species and handles its two actions: going to fish for it and claiming
 * its reward. Set copies the state out of the shared bait, then ShowStep and ShowButtons draw from
 * it. A claim goes to the server, its reply updates the player's data, and a reward popup opens.
 * When that popup ends, OnEndReward calls Set with the same bait to show the new step.
 */
#include "fishery/stars/FishMissionListItem.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "fishery/stars/RewardRows.h"
#include "gear/packs/CardpackOpenPopup.h"
#include "lobby/hub/MainUI.h"
#include "net/NetworkManager.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "ui/UIManager.h"
#include "ui/lists/RewardListItem.h"
#include "ui/popups/RewardPopup.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

// Works on the bait and the shared player data, not on the row, so a reply can be applied even if
// the row has gone. The reply carries the new step and state, which are taken as they are.
void ApplyClaim(const EncInvenBait& bait, const Json& reply)
{
    UserData::Instance().SetGameInfo(reply.As<UserData::GameInfo>(), UserData::GameInfoID::ALL);
    Inventory::Instance().UpdateFishMission(bait, reply.Get<uint8_t>("s_qStep"),
                                            FishMissionState(reply.Get<uint8_t>("s_qReward")));
}

} // namespace

TW_BEHAVIOUR(FishMissionListItem, ListItem)
{
    TW_FIELDS(fishTypeTag, fishIcon, fishNameText, targetStepText, targetPoint, rewardItem);
    TW_FIELDS(disabledGO, goBtnGO, goFishingBtnGO, getBtnGO, overGO, onBack);
    TW_HANDLERS(OnClickGoFishing, OnClickReward);
}

void FishMissionListItem::Set(std::shared_ptr<EncInvenBait> bait)
{
    _bait = std::move(bait);
    idx = _bait->IDX();
    id = _bait->ID();
    missionState = _bait->MissionState();
    fishIcon->SetSprite(UIManager::GetSpriteWithFishAtlas(_bait->FishID()));
    fishNameText->SetText(UIManager::FishTitle(_bait->FishID()));
    fishTypeTag->SetToggleObject(int(_bait->GetFishType()));
    ShowStep();
    ShowButtons();
}

void FishMissionListItem::ShowStep()
{
    // Null when the tables hold no such step: the points then read "-", the reward is blank and
    // its item stays hidden.
    const auto* const step = GameManager::ServerGD().GetFishMissionData(_bait->FishID(), _bait->MissionStep());
    reward = step ? step->Reward() : RewardItemData{};
    targetStepText->SetText(Format("{0} {1}", Localization::Get("targetpoint"), int(_bait->MissionStep())));
    targetPoint->SetText(step ? std::to_string(step->mPoint) : "-");

    rewardItem->SetActive(step && missionState != FishMissionState::OVER);
    if (!rewardItem->ActiveSelf()) return;
    rewardItem->Init(reward);
    // The tag is looked up by name and may be absent from the template.
    if (Node* tag = rewardItem->GetNode().Find("tagBtn")) tag->SetActive(IsCardPack(reward.sortID));
}

void FishMissionListItem::ShowButtons()
{
    const bool caught = _bait->CatchCnt() > 0;
    // An uncaught species shows just the disabled mark. A caught one with its mission under way
    // gets goBtnGO at level 0 and goFishingBtnGO from level 1.
    const bool underWay = caught && missionState == FishMissionState::ING;
    disabledGO->SetActive(!caught);
    goBtnGO->SetActive(underWay && _bait->Level() == 0);
    goFishingBtnGO->SetActive(underWay && _bait->Level() > 0);
    getBtnGO->SetActive(caught && missionState == FishMissionState::DONE);
    overGO->SetActive(caught && missionState == FishMissionState::OVER);
}

void FishMissionListItem::OnClickGoFishing()
{
    const auto& equipped = Inventory::Instance().EquippedBait();
    // Without a catch or a level the bait cannot be fished with yet, so the player is sent to the
    // bait screen. If it is already equipped, onBack fires at once; otherwise it waits for the
    // equipping to finish.
    if (_bait->CatchCnt() == 0 || _bait->Level() == 0)
        UIManager::Instance()->GoShortcutUI(ShortcutID::BAIT, id, 0);
    else if (equipped && equipped->ID() == id)
        onBack();
    else
        EquipBaitToFish(idx, WhileAlive([this] { onBack(); }));
}

void FishMissionListItem::OnClickReward()
{
    // Drops further presses while a claim is pending. The reply clears the flag whether or not the
    // reward was granted, so a refused claim can be tried again.
    if (std::exchange(ProcessingReward, true)) return;
    const std::function<void(bool)> onReply = WhileAlive([this](bool granted) {
        ProcessingReward = false;
        if (granted)
            RewardPopup::Create({reward.sortID, reward.itemID, reward.amount},
                                Action(WhileAlive([this] { OnEndReward(); })));
    });
    NetworkManager::Instance()->SendWithDictionary(Packet::FISH_MISSION_REWARD, {{"fishID", _bait->FishID()}},
                                                   [bait = _bait, onReply](const Reply& reply) {
                                                       // The data is updated before onReply opens the
                                                       // popup. The captured shared pointer keeps the bait
                                                       // alive until then.
                                                       if (reply.Ok()) ApplyClaim(*bait, reply.json);
                                                       onReply(reply.Ok());
                                                   });
}

void FishMissionListItem::OnEndReward()
{
    // Read before Set, which overwrites the reward with that of the next step.
    const bool wonCardpack = IsCardPack(reward.sortID);
    Set(_bait);
    if (MainUI* lobby = MainUI::Instance()) lobby->CheckFishMission();
    if (wonCardpack && Inventory::Instance().CheckCardpack())
        CardpackOpenPopup::Create(Inventory::Instance().OpenCardpack());
}

} // namespace tw
