#include "lobby/events/AttendanceRewardListItem.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "gear/packs/CardpackInfo.h"
#include "ui/UIManager.h"

namespace tw {

namespace {

constexpr float LEGEND_PACK_SCALE = 0.5f;
constexpr float PACK_SCALE = 0.2f;

uint16_t FisheryOfGear(const RewardItemData& item)
{
    const ServerGameData& tables = GameManager::ServerGD();
    const auto fisheryOf = [](const auto* row) -> uint16_t { return row ? row->FisheryID : ANY_FISHERY; };
    if (item.sortID == SortID::ROD) return fisheryOf(tables.GetRodDataByID(item.itemID));
    if (item.sortID == SortID::LINE) return fisheryOf(tables.GetLineDataByID(item.itemID));
    return fisheryOf(tables.GetBaitDataByID(item.itemID));
}

std::string LongTitleOf(const RewardItemData& item)
{
    if (IsCardPack(item.sortID)) return UIManager::FisheryTitleWithIndex(item.itemID);

    const std::string name = RewardListItem::TitleOf(item);
    if (IsGear(item.sortID)) return Format("{0} ({1})", name, UIManager::FisheryTitleWithIndex(FisheryOfGear(item)));
    return IsExpItem(item.sortID) ? Format("{0} {1}", Localization::Get("consumable_item"), name) : name;
}

} // namespace

TW_BEHAVIOUR(AttendanceRewardListItem, RewardListItem)
{
    TW_FIELDS(cardpackInfo, TagBtnTrans);
    TW_HANDLERS(OnSelected);
}

void AttendanceRewardListItem::Init(const RewardItemData& item, bool bigIcon)
{
    if (item.sortID == SortID::NONE) return SetActive(false);
    RewardListItem::Init(item, bigIcon);
    rewardTitle = LongTitleOf(item);

    const bool isPack = IsCardPack(item.sortID);
    getIcon->SetActive(!isPack);
    cardpackInfo->SetActive(isPack);
    if (!isPack) return;
    cardpackInfo->Set(item.sortID, item.itemID, 0, item.amount);
    cardpackInfo->GetNode().SetLocalScale(
        Vec3(item.sortID == SortID::PACK_BAIT_LEGEND ? LEGEND_PACK_SCALE : PACK_SCALE));
}

} // namespace tw
