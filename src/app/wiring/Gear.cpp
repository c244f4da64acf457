/*
 * Registers the gear and bait menus under their IDs, each with its canvas and Init; gear also has
 * an InitTab.
 */
#include "app/wiring/Wiring.h"
#include "gear/GearUI.h"
#include "gear/bait/BaitUI.h"
#include "ui/Menus.h"

namespace tw {

void WireGear()
{
    Menus::Register<GearUI, GearUI::Tabs, uint16_t>(MenuID::GEAR, "GearUI_Canvas", &GearUI::Init, &GearUI::InitTab);
    Menus::Register<BaitUI, uint16_t, uint16_t>(MenuID::BAIT, "BaitUI_Canvas", &BaitUI::Init);
}

} // namespace tw
