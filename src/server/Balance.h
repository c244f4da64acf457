#pragma once

#include "server/Calendar.h"

#include <array>
#include <cstdint>

/// The numbers of the game that no data table carries.
namespace tw::server::Balance {

inline constexpr int64_t STARTING_GOLD = 1000;
inline constexpr int64_t STARTING_JEWELS = 100;

// What the game is told after the login.
inline constexpr int CASTING_ENERGY = 1;
inline constexpr int ENERGY_CHARGE_SECONDS = 120;
inline constexpr int MAX_UPGRADE_LEVEL = 10;
inline constexpr int FREE_PACKS_A_DAY = 5;
inline constexpr int FREE_BOXES_A_DAY = 3;
inline constexpr int INTERSTITIAL_SECONDS = 600;
inline constexpr int VIBRATION_MS = 120;
inline constexpr int RIVAL_RETRY_JEWELS = 20;
inline constexpr int MINIGAME_AD_PERCENT = 50;

inline constexpr int MAX_LEVEL = 99;

constexpr int32_t EnergyCap(int level)
{
    return 29 + level;
}

/// The experience that leads from the level to the next.
constexpr int64_t LevelXp(int level)
{
    return 20 + 20 * level + 2 * level * level;
}

/// The experience of a landed fish. `fisheryNumber` counts from 1.
constexpr int32_t CatchXp(int rarity, int stars, int fisheryNumber)
{
    constexpr std::array BY_RARITY{10, 18, 35, 70};
    return (BY_RARITY.at(static_cast<size_t>(rarity)) + stars) * (75 + 25 * fisheryNumber) / 100;
}

/// The gold that a fishery's own goods cost in the store, which keeps step with what its fish sell for.
constexpr int32_t FisheryGoldPrice(int32_t firstPrice, int fisheryNumber)
{
    return firstPrice * (65 + 35 * fisheryNumber) / 100;
}

/// Reaching a level pays these, and LEVEL_UP_ITEMS of each battle item in turn.
constexpr int32_t LevelUpGold(int level)
{
    return 100 * level;
}
inline constexpr int32_t LEVEL_UP_JEWELS = 10;
inline constexpr int32_t LEVEL_UP_ITEMS = 2;

inline constexpr int64_t MINIGAME_COOLDOWN_MS = HOUR_MS;
inline constexpr int ATTENDANCE_LEVEL = 3;
inline constexpr int32_t CHAMPIONSHIP_ENTRY_JEWELS = 10;

inline constexpr int64_t FREE_PACK_COOLDOWN_MS = 15 * MINUTE_MS;
inline constexpr int64_t FREE_BOX_COOLDOWN_MS = 30 * MINUTE_MS;

// A banner's countdown shows no days, so an offer ends in less than one.
inline constexpr int64_t PACK_OFFER_MS = 23 * HOUR_MS;
inline constexpr int64_t PACK_OFFER_REST_MS = 2 * DAY_MS;
inline constexpr int64_t TARGET_BAIT_OFFER_MS = HOUR_MS;
/// The catches of other fish after which a quest fish's bait may be offered.
inline constexpr int32_t TARGET_BAIT_MISSES = 8;

inline constexpr int32_t PASS_LEVEL_PEARLS = 150;
inline constexpr int32_t PASS_BONUS_PEARLS = 200;

inline constexpr int64_t RIVAL_BATTLE_MS = 300 * SECOND_MS;
/// How long after a battle's time a fight begun in it may still be reported and count: longer than any fight lasts.
inline constexpr int64_t RIVAL_LONGEST_LATE_FIGHT_MS = 20 * MINUTE_MS;
inline constexpr int32_t RIVAL_WIN_POINTS = 20;
inline constexpr int32_t RIVAL_LOSS_POINTS = 8;
inline constexpr int32_t RIVAL_LOSS_COINS = 2;

constexpr int32_t RivalWinCoins(int tier)
{
    return 6 + 2 * tier;
}

/// The battle points at which the tiers 1 to 5 begin, and those of the best computer angler.
inline constexpr std::array RIVAL_TIER_POINTS{0, 100, 300, 600, 1000, 1800};
inline constexpr int RIVAL_TIERS = RIVAL_TIER_POINTS.size() - 1;

} // namespace tw::server::Balance
