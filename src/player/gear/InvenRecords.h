#pragma once

#include "core/Json.h"
#include "core/kinds/Quests.h"
#include "core/kinds/SortID.h"

#include <cstdint>

// Gear as it travels in the inventory reply, in rewards and in card packs.
namespace tw {

/// What a rod and a line have in common.
struct InvenGear {
    uint16_t OptionID1 = 0;
    uint16_t Option1Target = 0;
    uint16_t OptionID2 = 0;
    uint16_t Option2Target = 0;
    uint16_t OptionID3 = 0;
    uint16_t Option3Target = 0;
    uint8_t checkNew = 0;
    uint8_t locked = 0;

    TW_JSON_FIELDS(OptionID1, Option1Target, OptionID2, Option2Target, OptionID3, Option3Target, checkNew, locked)
};

struct InvenRod : InvenGear {
    uint64_t rodIDX = 0;
    uint16_t RodID = 0;
    uint8_t RodLv = 0;

    TW_JSON_DERIVED_FIELDS(InvenGear, rodIDX, RodID, RodLv)
};

struct InvenLine : InvenGear {
    uint64_t lineIDX = 0;
    uint16_t LineID = 0;
    uint8_t LineLv = 0;

    TW_JSON_DERIVED_FIELDS(InvenGear, lineIDX, LineID, LineLv)
};

/// A bait, with the player's record and mission for its fish.
struct InvenBait {
    uint64_t baitIDX = 0;
    uint16_t BaitID = 0;
    uint8_t BaitLv = 0;
    int32_t amount = 0;
    int32_t catchCnt = 0;
    float bestWeight = 0;
    int32_t bestPoint = 0;
    uint8_t bestStar = 0;
    uint8_t s_qStep = 0;
    FishMissionState s_qReward = FishMissionState::ING;
    uint8_t checkNew = 0;

    TW_JSON_FIELDS(baitIDX, BaitID, BaitLv, amount, catchCnt, bestWeight, bestPoint, bestStar, s_qStep, s_qReward,
                   checkNew)
};

/// A bait in a reward: `getCount` pieces were won, and `amount` are held after that.
struct InvenBaitEx : InvenBait {
    int32_t getCount = 0;

    TW_JSON_DERIVED_FIELDS(InvenBait, getCount)
};

/// The pieces in use at one fishery.
struct InvenEquippedInfo {
    uint16_t FisheryID = 0;
    uint64_t onRodIDX = 0;
    uint64_t onLineIDX = 0;
    uint64_t onBaitIDX = 0;

    TW_JSON_FIELDS(FisheryID, onRodIDX, onLineIDX, onBaitIDX)
};

/// A card pack that waits to be opened.
struct CardpackData {
    uint64_t cardpackIDX = 0;
    SortID sortID = SortID::NONE;
    uint16_t fisheryID = 0; ///< The fishery whose gear it holds.
    uint16_t baitID = 0;    ///< The bait that it shows, or 0.

    TW_JSON_FIELDS(cardpackIDX, sortID, fisheryID, baitID)
};

} // namespace tw
