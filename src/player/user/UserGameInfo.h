#pragma once

#include "core/Json.h"

#include <cstdint>

namespace tw {

/// The player's totals as many replies carry them. A reply record derives from it to add its own keys.
struct UserGameInfo {
    int64_t userGold = 0;
    int64_t userJewel = 0;
    int64_t userRP = 0; ///< In no group: a handler whose reply has it sets the rival coin itself.
    int16_t energy = 0;
    int64_t energyTime = 0;
    int16_t userLV = 0;
    int64_t userNextEXP = 0;
    int64_t userEXP = 0;
    int16_t chargeEnergyMax = 0;
    int32_t weightItem = 0;
    int32_t ratioItem = 0;
    int32_t luckItem = 0;
    int32_t sonarItem = 0;

    TW_JSON_FIELDS(userGold, userJewel, userRP, energy, energyTime, userLV, userNextEXP, userEXP, chargeEnergyMax,
                   weightItem, ratioItem, luckItem, sonarItem)
};

/// The groups of those totals; combine them with `|`.
enum class UserGameInfoID { NONE = 0, CURRENCY = 1, ENERGY = 2, LEVEL = 4, EXPITEM = 8, ALL = 15 };

constexpr UserGameInfoID operator|(UserGameInfoID left, UserGameInfoID right)
{
    return static_cast<UserGameInfoID>(static_cast<int>(left) | static_cast<int>(right));
}

constexpr bool HasGroup(UserGameInfoID groups, UserGameInfoID group)
{
    return (static_cast<int>(groups) & static_cast<int>(group)) != 0;
}

} // namespace tw
