#include "rival/match/RivalBattleFishInfo.h"

#include "engine/markup/Binder.h"
#include "lobby/hub/MainUI.h"
#include "lobby/quest/QuestBait.h"
#include "player/inventory/Inventory.h"
#include "player/store/Store.h"
#include "rival/match/RivalBattleInfo.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"

namespace tw {

TW_BEHAVIOUR(RivalFishListItem, FishListItem)
{
    TW_FIELDS(pointText);
    TW_OPTIONAL(levelText, storeGO, equipGO, equippedGO);
    TW_HANDLERS(OnClickGoFishing, OnclickGoStore);
}

void RivalFishListItem::Set(uint16_t fishID, int32_t point)
{
    const auto bait = Inventory::Instance().GetBaitByFishID(fishID);
    SetActive(bait != nullptr);
    if (!bait) return;

    FishListItem::Set(fishID, bait->GetFishType());
    ShowPart(levelText, bait->Level() != 0);
    if (levelText) levelText->SetText(int(bait->Level()));
    pointText->SetText(std::to_string(point));
    UpdateBtnStatus();
}

void RivalFishListItem::UpdateBtnStatus()
{
    const auto bait = Inventory::Instance().GetBaitByFishID(id);
    const bool owned = bait && bait->Level() != 0;
    const bool equipped = owned && bait->IDX() == Inventory::Instance().EquippedBait()->IDX();
    ShowPart(storeGO, !owned);
    ShowPart(equipGO, owned && !equipped);
    ShowPart(equippedGO, equipped);
}

void RivalFishListItem::OnClickGoFishing()
{
    QuestBait::Equip(*Inventory::Instance().GetBaitByFishID(id), WhileAlive([] {
        MainUI::Instance()->RefreshTackle();
        MainUI::Instance()->rivalBattleInfo->RefreshFishInfo();
    }));
}

void RivalFishListItem::OnclickGoStore()
{
    Store::GoCardpackStore();
}

TW_BEHAVIOUR(RivalBattleFishInfo, Behaviour)
{
    TW_FIELDS(titleText, totalText, fishList);
}

void RivalBattleFishInfo::Set(const RivalBattleData& data)
{
    titleText->SetText(UIManager::FisheryTitleWithIndex(data.bFishery));
    totalText->SetText(std::to_string(data.score));
    fishList.at(0)->Set(data.fish1Target, data.fishScore1);
    fishList.at(1)->Set(data.fish2Target, data.fishScore2);
    fishList.at(2)->Set(data.fish3Target, data.fishScore3);
}

void RivalBattleFishInfo::RefreshBtn()
{
    for (const Ref<RivalFishListItem>& row : fishList) row->UpdateBtnStatus();
}

} // namespace tw
