/*
 * Remembers the current fishery, loading it from the preferences on first use, and announces the
 * casting energy.
 */
#include "data/StageManager.h"

#include "foundation/PrefKey.h"

#include <utility>

namespace tw {

uint16_t StageManager::CurrentFisheryID()
{
    if (currentStageNumber == 0) {
        const int stored = Prefs::GetInt(PrefKey::CurrentFisheryID);
        // A stored 0, -5 or 70000 is no usable ID and gives FIRST_FISHERY_ID, which is not written
        // back.
        currentStageNumber = stored != 0 && std::in_range<uint16_t>(stored) ? stored : FIRST_FISHERY_ID;
    }
    return currentStageNumber;
}

void StageManager::SetCurrentFisheryID(uint16_t fisheryID)
{
    if (fisheryID == 0) return;
    currentStageNumber = fisheryID;
    Prefs::SetInt(PrefKey::CurrentFisheryID, fisheryID);
}

void StageManager::SetCastingEnergy(uint8_t energy)
{
    castingEnergy = energy;
    onCastingEnergy(energy);
}

} // namespace tw
