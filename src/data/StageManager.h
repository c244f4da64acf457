#pragma once

#include "engine/scene/Signal.h"
#include "foundation/Singleton.h"

#include <cstdint>

namespace tw {

/// Where the player is fishing, and what a cast costs.
class StageManager : public Singleton<StageManager> {
public:
    static constexpr uint16_t FIRST_FISHERY_ID = 100;

    uint16_t CurrentFisheryID();

    /// Stores it for the next start too. 0 is ignored.
    void SetCurrentFisheryID(uint16_t fisheryID);

    /// 0 until the server's constants have come.
    uint8_t CastingEnergy() const { return castingEnergy; }
    void SetCastingEnergy(uint8_t energy);

    Signal<uint8_t> onCastingEnergy;

private:
    uint16_t currentStageNumber = 0;
    uint8_t castingEnergy = 0;
};

} // namespace tw
