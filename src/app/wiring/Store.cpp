/*
 * Registers the store and the season pass menus, both opened by tab: each hands over an Init and
 * an InitTab for its own Tabs type.
 */
#include "app/wiring/Wiring.h"
#include "store/pass/SeasonPassUI.h"
#include "store/shop/StoreUI.h"
#include "ui/Menus.h"

namespace tw {

void WireStore()
{
    Menus::Register<StoreUI, StoreUI::Tabs>(MenuID::STORE, "StoreUI_Canvas", &StoreUI::Init, &StoreUI::InitTab);
    Menus::Register<SeasonPassUI, SeasonPassUI::Tabs>(MenuID::SEASONPASS, "SeasonPassUI_Canvas", &SeasonPassUI::Init,
                                                      &SeasonPassUI::InitTab);
}

} // namespace tw
