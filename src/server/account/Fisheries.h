#pragma once

#include "server/account/Account.h"

namespace tw::server {

/// What a player has at a fishery that is open to them.
struct Fishery {
    uint16_t id = 0;
    /// The indexes of what is equipped.
    uint64_t rod = 0;
    uint64_t line = 0;
    uint64_t bait = 0;
    uint16_t questID = 0;
    bool questDone = false;
    uint8_t tankSize = 0;
    uint8_t palette = 0;
    std::vector<uint8_t> paidLevels;

    TW_JSON_FIELDS(id, rod, line, bait, questID, questDone, tankSize, palette, paidLevels)
};

/// In the order in which they opened; never empty.
std::vector<Fishery>& OpenFisheries(Account& account);

/// Null while the fishery is locked.
Fishery* FindFishery(Account& account, uint16_t fisheryID);

/// Opens every fishery that the account's level has earned, each with starter gear, its first quest and a tank.
void OpenEarnedFisheries(Account& account);

/// Whether the rod or line is in use.
bool IsEquipped(Account& account, uint64_t gearIdx);

} // namespace tw::server
