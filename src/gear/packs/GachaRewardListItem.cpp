/*
 * Shows one reward as a cell with its name, grade, fishery and a name tag that opens on a click.
 * Both indexed Set calls end in Init, which fills the base cell first and then adds the parts that
 * depend on where the item comes from. Popups pace their cells with RevealInTurn and keep a single
 * tag open with ToggleTagAmong.
 */
#include "gear/packs/GachaRewardListItem.h"

#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "ui/UIManager.h"
#include "ui/lists/OptionalParts.h"
#include "ui/lists/RewardNameTag.h"
#include "ui/sound/SoundManager.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {

constexpr float FIRST_REVEAL_SECONDS = 0.5f;
constexpr float NEXT_REVEAL_SECONDS = 0.15f;

/// Where a rod, line or bait comes from and how good it is. Any other reward has fishery 0.
struct Origin {
    uint16_t fisheryID = 0;
    GearGradeType grade = GearGradeType::C;
};

// Rods and lines share one record type, baits have another. An ID that its table lacks ends up
// like any other reward, with fishery 0 and grade C.
Origin OriginOf(const RewardItemData& item)
{
    const ServerGameData& tables = GameManager::ServerGD();
    const ServerGearData* gear = nullptr;
    if (item.sortID == SortID::ROD) gear = tables.GetRodDataByID(item.itemID);
    if (item.sortID == SortID::LINE) gear = tables.GetLineDataByID(item.itemID);
    if (gear) return {gear->FisheryID, gear->GearType()};

    const ServerBaitData* bait = item.sortID == SortID::BAIT ? tables.GetBaitDataByID(item.itemID) : nullptr;
    return bait ? Origin{bait->FisheryID, tables.GetBaitGearType(*bait)} : Origin{};
}

} // namespace

TW_BEHAVIOUR(GachaRewardListItem, RewardListItem)
{
    TW_FIELDS(effectClip);
    TW_OPTIONAL(capsuleIcon, mapIcon, newGO, nameText, gradeBackdrop, fishTypeTag);
    TW_HANDLERS(OnPlayEffect);
}

void GachaRewardListItem::Set(int index, Color capsuleColor, const RewardItemData& item, OnEvent onEvent)
{
    if (capsuleIcon) capsuleIcon->SetColor(capsuleColor);
    Set(index, item, std::move(onEvent));
}

void GachaRewardListItem::Set(int index, const RewardItemData& item, OnEvent onEvent)
{
    idx = index;
    // Without a callback the click listener is left as it was. The wrapper passes the cell on
    // under its own type, since the base hands out a plain ListItem.
    if (onEvent) SetClickListener([this, onEvent = std::move(onEvent)](ListItem&) { onEvent(*this); });
    Init(item, true);
}

void GachaRewardListItem::Init(const RewardItemData& item, bool bigIcon)
{
    RewardListItem::Init(item, bigIcon);

    const auto [fisheryID, grade] = OriginOf(item);
    const std::string name = TitleOf(item);
    WritePart(nameText, name);
    // Runs for each reward, so a currency gets the backdrop of grade C.
    ShowGrade(item, int(grade));
    ShowPart(newGO, item.sortID == SortID::BAIT && item.checkNew);
    ShowPart(mapIcon, fisheryID != 0);
    // The icon and the longer tag title both need a fishery, so other rewards keep the tag that
    // the base set up.
    if (fisheryID == 0) return;

    if (mapIcon) mapIcon->SetSprite(UIManager::FisheryIconName(fisheryID));
    if (rewardNameTag)
        rewardNameTag->Init(sortid, Format("{0} ({1})", name, UIManager::FisheryTitleWithIndex(fisheryID)));
}

void GachaRewardListItem::ShowGrade(const RewardItemData& item, int grade)
{
    if (gradeBackdrop) gradeBackdrop->SetToggleObject(grade);
    if (fishTypeTag) fishTypeTag->SetToggleObject(grade);
    ShowPart(fishTypeTag, item.sortID == SortID::BAIT);
}

bool GachaRewardListItem::CheckVisibleTag() const
{
    return rewardNameTag && rewardNameTag->Visible();
}

void GachaRewardListItem::ShowTag(bool visible)
{
    if (rewardNameTag) rewardNameTag->SetVisible(visible);
}

void GachaRewardListItem::ToggleTagAmong(const std::vector<Ref<GachaRewardListItem>>& cells)
{
    // Read before the loop, because the cells may include this one and closing them would lose its
    // state. If its tag was open, all end up closed; otherwise only this one opens.
    const bool wasOpen = CheckVisibleTag();
    for (const Ref<GachaRewardListItem>& cell : cells) cell->ShowTag(false);
    ShowTag(!wasOpen);
}

Routine GachaRewardListItem::RevealInTurn(int count, std::function<void(int)> show)
{
    for (int index = 0; index < count; ++index) {
        // The waits add up: cells 0, 1 and 2 appear after about 0.5, 0.65 and 0.8 seconds. A count
        // of 0 ends at once without a call.
        co_await Seconds(index == 0 ? FIRST_REVEAL_SECONDS : NEXT_REVEAL_SECONDS);
        show(index);
    }
}

void GachaRewardListItem::OnPlayEffect()
{
    SoundManager::Instance()->PlayEffect(effectClip);
}

} // namespace tw
