/*
 * Writes the current casting energy into its label on waking, then again whenever StageManager's
 * onCastingEnergy signal fires.
 */
#include "lobby/hud/CastingCost.h"

#include "data/StageManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"

namespace tw {

TW_BEHAVIOUR(CastingCost, Behaviour) {}

void CastingCost::Awake()
{
    Show(StageManager::Instance().CastingEnergy());
    StageManager::Instance().onCastingEnergy.Connect(this, &CastingCost::Show);
}

void CastingCost::Show(uint8_t energy)
{
    Get<Text>()->SetText(std::to_string(energy));
}

} // namespace tw
