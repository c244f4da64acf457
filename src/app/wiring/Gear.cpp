#include "app/wiring/Wiring.h"
#include "gear/GearUI.h"
#include "ui/Menus.h"

namespace tw {

void WireGear()
{
    Menus::Register<GearUI, GearUI::Tabs, uint16_t>(MenuID::GEAR, "GearUI_Canvas", &GearUI::Init, &GearUI::InitTab);
}

} // namespace tw
