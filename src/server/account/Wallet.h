#pragma once

#include "core/kinds/SortID.h"
#include "core/rules/EnergyRules.h"
#include "server/Request.h"
#include "server/account/Account.h"

/// An account's counted things: gold, jewels, rival coins, energy, experience and the battle items.
namespace tw::server {

/// How much it has of a kind; of experience, what it has gathered within its level.
int64_t Holding(Account& account, SortID kind);

/// Experience raises the level, and a new level fills the energy. Throws std::invalid_argument for a negative amount
/// or a kind that is not counted here.
void Credit(Account& account, SortID kind, int64_t amount);

/// Refuses the request with `codeIfShort` when the account has less.
void Charge(Account& account, SortID kind, int64_t amount, int codeIfShort = REFUSED);

/// With the points that have fallen due by now.
Rules::Energy CurrentEnergy(Account& account);

/// The keys of all the player's totals, with "userRP" and "levelupReward". The game overwrites its own with them, so
/// every reply that changes one sends them all.
Json Totals(Account& account);

/// The levels whose reward has not been paid.
int UnpaidLevels(Account& account);
void MarkLevelsPaid(Account& account);

/// The keys under which a battle item's total and a gain of it travel, by ExpItemType.
inline constexpr std::array<std::string_view, EXP_ITEM_COUNT> ITEM_KEYS{"weightItem", "ratioItem", "luckItem",
                                                                        "sonarItem"};
inline constexpr std::array<std::string_view, EXP_ITEM_COUNT> ITEM_GAIN_KEYS{"getWeightItem", "getRatioItem",
                                                                             "getLuckItem", "getSonarItem"};

constexpr SortID ItemKind(size_t index)
{
    return ToSortID(static_cast<ExpItemType>(index));
}

} // namespace tw::server
