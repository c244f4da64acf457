/*
 * Draws one reward of an attendance day, either with the base item's icon or as a card pack's
 * face, and keeps its title for whoever listens to the tap.
 */
#include "lobby/events/AttendanceRewardListItem.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "gear/packs/CardpackInfo.h"
#include "ui/lists/RewardTitles.h"

namespace tw {

namespace {

constexpr float LEGEND_PACK_SCALE = 0.5f;
constexpr float PACK_SCALE = 0.2f;

} // namespace

TW_BEHAVIOUR(AttendanceRewardListItem, RewardListItem)
{
    TW_FIELDS(cardpackInfo, TagBtnTrans);
    TW_HANDLERS(OnSelected);
}

void AttendanceRewardListItem::Init(const RewardItemData& item, bool bigIcon)
{
    // Leaves before the base Init, so a hidden slot keeps its earlier title and picture.
    if (item.sortID == SortID::NONE) return SetActive(false);
    RewardListItem::Init(item, bigIcon);
    rewardTitle = TagTitleOf(item);

    const bool isPack = IsCardPack(item.sortID);
    // Both are set on each call, so an item that is filled again can change from one to the other.
    getIcon->SetActive(!isPack);
    cardpackInfo->SetActive(isPack);
    if (!isPack) return;
    cardpackInfo->Set(item.sortID, item.itemID, 0, item.amount);
    cardpackInfo->GetNode().SetLocalScale(
        Vec3(item.sortID == SortID::PACK_BAIT_LEGEND ? LEGEND_PACK_SCALE : PACK_SCALE));
}

} // namespace tw
