#pragma once

#include <cstdint>

namespace tw {

/// The kind of a cost, a reward or an owned thing. A number that is no member is carried unchanged.
enum class SortID : int32_t {
    NONE = 0,
    GOLD = 1,
    JEWEL = 2,
    XP = 3,
    ENERGY = 4,
    RP = 5,    ///< The rival coin.
    PEARL = 6, ///< Season pass experience.
    PREMIUM = 7,

    ROD = 11,
    LINE = 12,
    BAIT = 13,

    ITEM_WEIGHT = 41,
    ITEM_BITE = 42,
    ITEM_BIG = 43,
    ITEM_POINT = 44,

    PACK_START = 50,
    PACK_BAIT_FREE = 52,
    PACK_QUEST_ROD = 53,
    PACK_QUEST_LINE = 54,
    PACK_BAIT_NORMAL = 71,
    PACK_BAIT_BIG = 72,
    PACK_BAIT_GRAND = 73,
    PACK_BAIT_COMMON = 74,
    PACK_BAIT_RARE = 75,
    PACK_BAIT_UNIQUE = 76,
    PACK_BAIT_LEGEND = 77,
    PACK_ROD_NORMAL = 91,
    PACK_ROD_BIG = 92,
    PACK_ROD_GRAND = 93,
    PACK_ROD_COMMON = 94,
    PACK_ROD_RARE = 95,
    PACK_ROD_UNIQUE = 96,
    PACK_ROD_LEGEND = 97,
    PACK_LINE_NORMAL = 101,
    PACK_LINE_BIG = 102,
    PACK_LINE_GRAND = 103,
    PACK_LINE_COMMON = 104,
    PACK_LINE_RARE = 105,
    PACK_LINE_UNIQUE = 106,
    PACK_LINE_LEGEND = 107,
    BANNER_BAIT_COMMON = 201,
    BANNER_BAIT_RARE = 202,
    BANNER_BAIT_UNIQUE = 203,
    BANNER_BAIT_LEGEND = 204,
    REWARD_BAIT_GRAND = 303,
    EVENT_BAIT_1 = 401,
    EVENT_BAIT_2 = 402,
    EVENT_BAIT_3 = 403,
    EVENT_BAIT_4 = 404,
    EVENT_BAIT_5 = 405,
    PACK_END = 499,

    RANDOMBOX_START = 500,
    GACHA_BOX_NORMAL = 501,
    GACHA_BOX_BIG = 502,
    GACHA_BOX_GRAND = 503,
    TACKLE_BOX_NORMAL = 504,
    TACKLE_BOX_BONUS = 505,
    PASS_BOX_NORMAL = 506,
    PASS_BOX_BONUS = 507,
    GUIDE_BOX_NORMAL = 508,
    RANDOMBOX_END = 599,

    RECYCLE_GEAR = 996,
    FREE = 997,
    AD = 998,
    CASH = 999,
};

/// Both bounds count.
constexpr bool IsBetween(SortID kind, SortID first, SortID last)
{
    return first <= kind && kind <= last;
}

/// The kinds with a currency icon.
constexpr bool IsCurrency(SortID kind)
{
    return IsBetween(kind, SortID::GOLD, SortID::PEARL);
}

constexpr bool IsGear(SortID kind)
{
    return IsBetween(kind, SortID::ROD, SortID::BAIT);
}

constexpr bool IsExpItem(SortID kind)
{
    return IsBetween(kind, SortID::ITEM_WEIGHT, SortID::ITEM_POINT);
}

constexpr bool IsCardPack(SortID kind)
{
    return IsBetween(kind, SortID::PACK_START, SortID::PACK_END);
}

constexpr bool IsRandomBox(SortID kind)
{
    return IsBetween(kind, SortID::RANDOMBOX_START, SortID::RANDOMBOX_END);
}

/// The kind of gear that a pack's cards are; a kind of gear itself gives that kind, and anything else NONE.
constexpr SortID CardKind(SortID kind)
{
    using enum SortID;
    if (IsGear(kind)) return kind;
    if (kind == PACK_QUEST_ROD || IsBetween(kind, PACK_ROD_NORMAL, PACK_ROD_LEGEND)) return ROD;
    if (kind == PACK_QUEST_LINE || IsBetween(kind, PACK_LINE_NORMAL, PACK_LINE_LEGEND)) return LINE;
    const bool isBait =
        kind == PACK_BAIT_FREE || kind == REWARD_BAIT_GRAND || IsBetween(kind, PACK_BAIT_NORMAL, PACK_BAIT_LEGEND) ||
        IsBetween(kind, BANNER_BAIT_COMMON, BANNER_BAIT_LEGEND) || IsBetween(kind, EVENT_BAIT_1, EVENT_BAIT_5);
    return isBait ? BAIT : NONE;
}

/// In place of a fishery: a pack or box draws from those that are open to the player.
inline constexpr uint16_t ANY_FISHERY = 9999;

/// The expendable battle items.
enum class ExpItemType { WEIGHT, BITE, BIG, POINT };
inline constexpr int EXP_ITEM_COUNT = 4;

/// For a kind that IsExpItem.
constexpr ExpItemType ToExpItemType(SortID kind)
{
    return static_cast<ExpItemType>(static_cast<int>(kind) - static_cast<int>(SortID::ITEM_WEIGHT));
}

constexpr SortID ToSortID(ExpItemType item)
{
    return static_cast<SortID>(static_cast<int>(SortID::ITEM_WEIGHT) + static_cast<int>(item));
}

} // namespace tw
