/*
 * Fills a reward's cell with its picture, amount and name, and for rods and lines a grade. Init
 * does all of this in one pass and may be called again on the same cell. TitleOf needs no cell, so
 * titles can be composed elsewhere from the same names. RewardPointListItem keeps Init as it is
 * and adds a pair of objects for the reached state.
 */
#include "ui/lists/RewardListItem.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"
#include "ui/lists/RewardNameTag.h"
#include "ui/widgets/FixedText.h"

namespace tw {

namespace {

constexpr Vec2 BIG_CURRENCY_SIZE{50};
constexpr Vec2 BIG_ITEM_SIZE{76};

// Null for anything but a rod or line, which Init takes to mean that there is no grade to show.
const ServerGearData* GearRowOf(const RewardItemData& item)
{
    if (item.sortID == SortID::ROD) return GameManager::ServerGD().GetRodDataByID(item.itemID);
    if (item.sortID == SortID::LINE) return GameManager::ServerGD().GetLineDataByID(item.itemID);
    return nullptr;
}

template <class Row>
std::string NameOf(const Row* row)
{
    // An ID without a row gives an empty name.
    return row ? Localization::Get(row->NameKey()) : "";
}

} // namespace

TW_BEHAVIOUR(RewardListItem, ListItem)
{
    TW_FIELDS(getIcon, getAmount);
    TW_OPTIONAL(rewardNameTag, gradeIcon);
}

TW_BEHAVIOUR(RewardPointListItem, RewardListItem)
{
    TW_OPTIONAL(enableGO, disableGO);
}

void RewardListItem::Init(const RewardItemData& item, bool bigIcon)
{
    SetActive(true);
    sortid = item.sortID;
    id = item.itemID;
    UIManager::SetIcon(*getIcon, sortid, id);

    // A banner pack's amount counts the cards inside it.
    const bool isBannerPack = IsBetween(sortid, SortID::BANNER_BAIT_COMMON, SortID::BANNER_BAIT_LEGEND);
    // A banner pack with an amount of 10 reads 1, while any other reward of 10 reads 10.
    getAmount->SetText(std::to_string(isBannerPack ? 1 : item.amount));
    if (bigIcon) getIcon->SetSize(IsCurrency(sortid) ? BIG_CURRENCY_SIZE : BIG_ITEM_SIZE);
    if (rewardNameTag) rewardNameTag->Init(sortid, TitleOf(item));
    if (!gradeIcon) return;

    const ServerGearData* gear = GearRowOf(item);
    // Set both ways, so that a cell filled first with a rod and then with a currency loses its
    // grade.
    gradeIcon->SetActive(gear != nullptr);
    if (gear) gradeIcon->SetSprite(UIManager::GradeIconName(gear->GearType()));
}

// Rods, lines and baits are named by their own table row. Other kinds are named by kind alone,
// whatever their itemID.
std::string RewardListItem::TitleOf(const RewardItemData& item)
{
    const ServerGameData& tables = GameManager::ServerGD();
    if (item.sortID == SortID::ROD) return NameOf(tables.GetRodDataByID(item.itemID));
    if (item.sortID == SortID::LINE) return NameOf(tables.GetLineDataByID(item.itemID));
    if (item.sortID == SortID::BAIT) return NameOf(tables.GetBaitDataByID(item.itemID));
    return item.sortID == SortID::NONE || IsCardPack(item.sortID) ? "" : UIManager::ItemTitle(item.sortID);
}

void RewardListItem::DisableRewardNameTag()
{
    if (rewardNameTag) rewardNameTag->Close();
}

// The two objects are opposites: where a template has both, exactly one shows.
void RewardPointListItem::SetReward(bool enabled)
{
    if (enableGO) enableGO->SetActive(enabled);
    if (disableGO) disableGO->SetActive(!enabled);
}

} // namespace tw
