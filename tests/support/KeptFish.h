#pragma once

#include "server/Arranger.h"
#include "server/account/Fisheries.h"

namespace tw {

/// Gives the first fishery's tank that size, and keeps one of each of its first `count` species in it.
inline void StockTank(server::Arranger& account, int count, uint8_t tankSize)
{
    account.Edit([=](server::Account& stored) { server::OpenFisheries(stored).front().tankSize = tankSize; });
    for (int fishID = 1; fishID <= count; ++fishID) account.KeepFish(uint16_t(fishID), 1.2f);
}

} // namespace tw
