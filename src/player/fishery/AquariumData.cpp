/*
 * Looks up the price of a tank's next size, counts its fish through Aquarium, and lets Expand grow
 * it by one size when that price exists.
 */
#include "player/fishery/AquariumData.h"

#include "data/GameManager.h"
#include "player/fishery/Aquarium.h"

namespace tw {
namespace {

ServerFishtankSizeData PriceOfSize(int32_t size)
{
    const auto* row = GameManager::ServerGD().FishTankSizeData.Find([size](auto& tank) { return tank.Size() == size; });
    return row ? *row : ServerFishtankSizeData{};
}

} // namespace

SortID AquariumData::ExpandCostSID() const
{
    return PriceOfSize(ExpendSize()).CostSID();
}

uint32_t AquariumData::ExpandCostValue() const
{
    return PriceOfSize(ExpendSize()).CostValue();
}

bool AquariumData::IsFull() const
{
    return Aquarium::Instance().GetAquariumFishCount(fishtankAreaID) == fishtankSize;
}

bool AquariumData::Expand(uint8_t size)
{
    // A tank of size 5 with a priced size 6 takes 6 and refuses 5 or 7.
    if (!Expandable() || size != ExpendSize()) return false;
    fishtankSize = size;
    return true;
}

} // namespace tw
