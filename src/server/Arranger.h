#pragma once

#include "core/kinds/SortID.h"

#include <cstdint>
#include <functional>
#include <string>

namespace tw::server {

class Account;
class GameServer;

/// Puts an account into a state for a test or a tool, through the functions that the requests use. A running game
/// sees a change at its next sync of that subject, so arrange before it starts, or restart it.
class Arranger {
public:
    /// Arranges the account with that user id; without one, whichever account is the newest at each call.
    explicit Arranger(GameServer& server, std::string userID = {}) : server(server), userID(std::move(userID)) {}

    /// Makes a new guest's account and gives its user id. The first device to log in with it takes it.
    static std::string NewAccount(GameServer& server);

    /// Gives any reward: `Give(SortID::GOLD, 5000)`, `Give(SortID::BAIT, 10, 105)`, `Give(SortID::PACK_ROD_BIG, 1,
    /// 100)`. Experience leaves its level-ups to be claimed. Returns the index of the last rod, line, bait or pack.
    uint64_t Give(SortID kind, int32_t amount = 1, uint16_t itemID = 0);

    /// For gold, jewels, rival coins, energy and battle items.
    void Set(SortID kind, int64_t amount);
    int64_t Holding(SortID kind);

    /// Raises the level and opens its fisheries, with no level-up left to claim.
    void ReachLevel(int level);
    /// The same for the level at which the fishery opens.
    void OpenFishery(uint16_t fisheryID);

    /// Adds a rod or line without options, equips it at its fishery and gives its index.
    uint64_t EquipGear(SortID kind, uint16_t gearID, uint8_t level = 1);
    /// Sets a fish bait's level, and equips it.
    void EquipBait(uint16_t baitID, uint8_t level = 1);

    void SetMainQuest(uint16_t questID, bool done = false);

    /// Pays for a cast as its report does, but takes no energy, so that the report of one fight may follow.
    void PayForCast(bool weightBooster = false);

    /// Records a catch of `ratio` times the species' base weight, which is then thrown back, or put into the tank.
    void LandFish(uint16_t fishID, float ratio = 1);
    void KeepFish(uint16_t fishID, float ratio = 1);

    void SetGuideStep(int32_t step);
    void SkipTutorial();

    /// For whatever the others do not cover; the functions are in server/account/.
    void Edit(const std::function<void(Account&)>& edit);

private:
    GameServer& server;
    std::string userID;
};

} // namespace tw::server
