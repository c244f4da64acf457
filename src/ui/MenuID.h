#pragma once

#include "core/Enum.h"

namespace tw {

/// The full screens, and the subjects that have only a help page.
enum class MenuID {
    NONE = 0,
    GEAR = 1,
    BAIT = 2,
    FISHERYSTAR = 3,
    QUEST = 4,
    EXPITEM = 5,
    STORE = 6,
    AQUARIUM = 7,
    WORLDRANKING = 8,
    MYINFO = 9,
    CHAMP = 10,
    FISHINGFESTA = 11,
    RIVAL = 12,
    SEASONPASS = 13,
    FISHERYRANKING = 14,
    GEAR_STATS = 101,
    GAME_RECYCLING = 200,
};

TW_ENUM_NAMES(MenuID, NONE, GEAR, BAIT, FISHERYSTAR, QUEST, EXPITEM, STORE, AQUARIUM, WORLDRANKING, MYINFO, CHAMP,
              FISHINGFESTA, RIVAL, SEASONPASS, FISHERYRANKING, GEAR_STATS, GAME_RECYCLING)

/// Where a quest row, a notice or a button sends the player. The ids below OPENUI_END leave the lobby.
enum class ShortcutID {
    NONE = 0,
    STORE = 1,
    FISHERY = 2,
    BAIT = 3,
    AQUARIUM = 4,
    GEAR = 5,
    FISHERYSTAR = 6,
    CHAMP = 7,
    RIVAL = 8,
    SEASONPASS = 9,
    OPENUI_END = 99,
    EQUIP = 100,
};

} // namespace tw
