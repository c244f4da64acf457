#pragma once

#include "core/kinds/Quests.h"
#include "server/account/Account.h"

namespace tw::server {

/// The bait of one species, which also carries the player's record of that species.
struct Bait {
    uint16_t id = 0;
    /// 0 until the first piece unlocks it.
    uint8_t level = 0;
    int32_t pieces = 0;
    int32_t catches = 0;
    float bestWeight = 0;
    int32_t bestPoint = 0;
    uint8_t bestStar = 0;
    /// The best points of all catches but the first, which never counts for a mission.
    int32_t missionPoint = 0;
    uint8_t paidMissions = 0;
    std::vector<uint8_t> paidStars;

    TW_JSON_FIELDS(id, level, pieces, catches, bestWeight, bestPoint, bestStar, missionPoint, paidMissions, paidStars)
};

/// Every account has every bait, so an index follows from the id.
uint64_t BaitIndex(uint16_t baitID);

/// The table row of the bait with an index, or of a species' bait; null when there is none.
const ServerBaitData* FindBaitRow(const ServerGameData& tables, uint64_t idx);
const ServerBaitData* FindBaitRowOfFish(const ServerGameData& tables, uint16_t fishID);

/// For reading; a bait that the player has never met is blank.
Bait BaitOf(Account& account, uint16_t baitID);

/// For changing. The reference holds until the next call.
Bait& EditBait(Account& account, uint16_t baitID);

/// Whether it can be equipped: a fishery's own bait always can.
bool IsBaitUnlocked(Account& account, const ServerBaitData& row);

/// The level that the best stars of a fishery's species add up to. It is the level of the fishery's own bait.
uint8_t FisheryLevel(Account& account, uint16_t fisheryID);

struct Mission {
    /// The step in progress, or the last one when all are paid.
    uint8_t step = 1;
    FishMissionState state = FishMissionState::ING;
};

Mission MissionOf(Account& account, const ServerBaitData& row);

/// A bait as the inventory sends it.
Json BaitRecord(Account& account, const ServerBaitData& row);

} // namespace tw::server
