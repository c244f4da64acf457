/*
 * Writes the gear's option totals and the battle item choices into the panel anew each time it is
 * enabled.
 */
#include "lobby/quick/OptionItemInfo.h"

#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "ui/widgets/UIDisabler.h"

namespace tw {

TW_BEHAVIOUR(OptionItemInfo, Behaviour)
{
    TW_FIELDS(optionValueText, optionListGo, itemListGo);
}

void OptionItemInfo::Init()
{
    const auto equipment = Inventory::Instance().GetEquippedInfo(StageManager::Instance().CurrentFisheryID());
    for (size_t i = 0; i < optionValueText.size(); ++i) {
        // GearOption counts from 1 and the lists from 0, so text 0 shows option 1. Without
        // equipment the total is 0, which gives "0 %" and greys the entry.
        const int total = equipment ? equipment->GetOptionValue(GearOption(i + 1)) : 0;
        optionValueText[i]->SetText(std::to_string(total) + " %");
        optionListGo.at(i)->Set(total == 0);
    }
    // ExpItemType counts from 0, so the index needs no shift here.
    for (size_t i = 0; i < itemListGo.size(); ++i)
        itemListGo[i]->Set(!UserData::Instance().GetExpItem(ExpItemType(i)).Checked());
}

} // namespace tw
