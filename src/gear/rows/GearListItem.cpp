/*
 * Fills a row with one rod or line, skipping whatever parts its template leaves out. The Set with
 * a listener connects the click and then calls the virtual Set, so derived rows add their marks
 * without handling listeners. That Set stores idx, id and sortid, on which ShowMake and the
 * derived rows rely.
 */
#include "gear/rows/GearListItem.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "gear/rows/OptionListItem.h"
#include "player/gear/EncInvenGear.h"
#include "ui/UIManager.h"
#include "ui/widgets/FixedText.h"
#include "ui/widgets/ToggleObject.h"

namespace tw {

namespace {
constexpr Color TOP_LEVEL_COLOR{0, 1, 0, 1};
} // namespace

TW_BEHAVIOUR(GearListItem, ListItem)
{
    TW_OPTIONAL(gradeIcon, icon, statsIcon, nameText, levelText, statsValueText, statsTitleText, gearOptionInfo,
                gradeBackdrop);
}

void GearListItem::Set(const EncUpgradableEquipment& gear, std::function<void(ListItem&)> onEvent)
{
    SetClickListener(std::move(onEvent));
    Set(gear);
}

void GearListItem::Set(const EncUpgradableEquipment& gear)
{
    idx = gear.IDX();
    id = gear.ID();
    if (nameText) nameText->SetText(gear.Name());
    // White means that the level can still rise; green marks a piece that is not upgradable.
    if (levelText) levelText->SetColorText(gear.Upgradable() ? Color::WHITE : TOP_LEVEL_COLOR, int(gear.Level()));
    if (const auto* tackle = dynamic_cast<const EncInvenGear*>(&gear)) {
        // Has to precede ShowMake, which picks the picture by sortid and id. Gear of another class
        // skips both, and the row keeps its former sortid and strength.
        sortid = tackle->SID();
        ShowMake(tackle->GearType(), tackle->Strength());
    }
    if (gearOptionInfo) gearOptionInfo->Set(gear);
}

void GearListItem::ShowMake(GearGradeType grade, uint32_t strength)
{
    statsValue = strength;
    if (statsValueText) statsValueText->SetText(std::to_string(strength));
    // Any sortid other than ROD is drawn as a line.
    if (icon) icon->SetSprite(sortid == SortID::ROD ? UIManager::RodIconName(id) : UIManager::LineIconName(id));
    if (gradeIcon) gradeIcon->SetSprite(UIManager::GradeIconName(grade));
    if (gradeBackdrop) gradeBackdrop->SetToggleObject(int(grade));
    if (statsIcon) statsIcon->SetSprite("ico_pow");
    if (statsTitleText) statsTitleText->SetKey("strformat");
}

} // namespace tw
