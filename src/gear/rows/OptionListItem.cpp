/*
 * Shows the options of a rod or line, one row per slot. GearOptionInfo hands each slot to its row,
 * and a filled row uses ShowKind for the icon, arrow and name before it writes the value.
 */
#include "gear/rows/OptionListItem.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Image.h"
#include "player/gear/EncEquipment.h"
#include "ui/UIManager.h"
#include "ui/widgets/FixedText.h"

namespace tw {

TW_BEHAVIOUR(OptionKindItem, ListItem)
{
    TW_FIELDS(typeIcon);
    TW_OPTIONAL(arrowTrans, nameText);
}

void OptionKindItem::ShowKind(GearOption type)
{
    const bool lowers = type == GearOption::HP || type == GearOption::SPEED;
    typeIcon->SetSprite(UIManager::OptionIconName(type));
    // A negative Y scale flips the arrow, so one picture serves both directions.
    if (arrowTrans) arrowTrans->SetLocalScale({1, lowers ? -1 : 1, 1});
    if (nameText) nameText->SetKey(Format("option_{0}_name", int(type)));
}

TW_BEHAVIOUR(OptionListItem, OptionKindItem)
{
    TW_FIELDS(valueText, enabledGO, disabledGO);
}

void OptionListItem::Set(const EncOption& option)
{
    id = option.ID();
    enabledGO->SetActive(id != 0);
    disabledGO->SetActive(id == 0);
    // ID 0 marks an empty slot, which has no kind or value to show.
    if (id == 0) return;
    ShowKind(option.Type());
    valueText->SetText(option.Value());
}

TW_BEHAVIOUR(GearOptionInfo, Behaviour)
{
    TW_FIELDS(optionList);
}

void GearOptionInfo::Set(const EncUpgradableEquipment& gear)
{
    Show(gear.Options());
}

void GearOptionInfo::Show(const OptionSlots& options)
{
    // The template needs a row for each slot, as at() throws when one is lacking.
    for (size_t slot = 0; slot < options.size(); ++slot) optionList.at(slot)->Set(options[slot]);
}

} // namespace tw
