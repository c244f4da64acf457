#include "app/wiring/Wiring.h"
#include "fishery/recycling/RecyclingGame.h"
#include "ui/Menus.h"
#include "ui/UIHooks.h"

namespace tw {

void WireFishery()
{
    Menus::Register<RecyclingGame, int32_t>(MenuID::GAME_RECYCLING, "RecyclingGame", &RecyclingGame::Init);
    UIHooks::Current().backKeyLocks.push_back([] { return RecyclingGame::Instance() != nullptr; });
}

} // namespace tw
