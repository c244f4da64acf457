/*
 * Registers the rival, championship and two ranking menus. The rival and world ranking screens
 * also hand over an InitTab for their tabs, the championship declares no argument, and the fishery
 * ranking declares one number.
 */
#include "app/wiring/Wiring.h"
#include "rival/champ/ChampUI.h"
#include "rival/match/RivalUI.h"
#include "rival/ranking/FisheryRankingUI.h"
#include "rival/ranking/WorldRankingUI.h"
#include "ui/Menus.h"

namespace tw {

void WireRival()
{
    Menus::Register<RivalUI, RivalUI::Tabs>(MenuID::RIVAL, "RivalUI_Canvas", &RivalUI::Init, &RivalUI::InitTab);
    Menus::Register<ChampUI>(MenuID::CHAMP, "ChampUI", &ChampUI::Init);
    Menus::Register<WorldRankingUI, WorldRankingUI::Tabs>(MenuID::WORLDRANKING, "WorldRankingUI", &WorldRankingUI::Init,
                                                          &WorldRankingUI::InitTab);
    Menus::Register<FisheryRankingUI, uint16_t>(MenuID::FISHERYRANKING, "FisheryRankingUI", &FisheryRankingUI::Init);
}

} // namespace tw
