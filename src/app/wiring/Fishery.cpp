/*
 * Registers the fishery's three menus, each with its Init and the type of the argument it takes,
 * and adds a lock on the back key for the recycling game.
 */
#include "app/wiring/Wiring.h"
#include "fishery/aquarium/AquariumUI.h"
#include "fishery/recycling/RecyclingGame.h"
#include "fishery/stars/FisheryStarUI.h"
#include "ui/Menus.h"
#include "ui/UIHooks.h"

namespace tw {

void WireFishery()
{
    Menus::Register<FisheryStarUI, uint16_t>(MenuID::FISHERYSTAR, "FisheryStarUI", &FisheryStarUI::Init);
    Menus::Register<AquariumUI, uint16_t>(MenuID::AQUARIUM, "AquariumUI", &AquariumUI::Init);
    Menus::Register<RecyclingGame, int32_t>(MenuID::GAME_RECYCLING, "RecyclingGame", &RecyclingGame::Init);
    // Asks whether a game exists instead of keeping a flag, so the game has nothing to set or
    // clear.
    UIHooks::Current().backKeyLocks.push_back([] { return RecyclingGame::Instance() != nullptr; });
}

} // namespace tw
