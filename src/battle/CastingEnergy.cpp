/*
 * Lets a cast go ahead in modes other than PVE and RIVAL, and in those two when the energy at
 * least equals the stage's cost.
 */
#include "battle/CastingEnergy.h"

#include "data/GameManager.h"
#include "data/StageManager.h"
#include "player/store/Store.h"
#include "player/user/UserData.h"

namespace tw {

bool CheckCastingEnergy()
{
    const GameMode mode = GameManager::gameMode();
    if (mode != GameMode::PVE && mode != GameMode::RIVAL) return true;
    if (UserData::Instance().Energy() >= StageManager::Instance().CastingEnergy()) return true;
    Store::ShowAskBuyCurrency(SortID::ENERGY);
    return false;
}

} // namespace tw
