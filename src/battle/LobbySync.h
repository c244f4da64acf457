#pragma once

#include "engine/scene/Object.h"

namespace tw {

/// The requests that bring the lobby's data up to date, one bit each.
enum class SyncFlag : int32_t {
    NONE = 0,
    QUEST = 1,
    FISHERY_STAR = 2,
    AQUARIUM = 4,
    STORE = 8,
    MY_CHAMP = 16,
    STARTER_PACK = 32,
    GAME_EVENT = 64,
    SEASON_PASS = 128,
    MINI_GAME = 256,
    ALL = 32767,
};

constexpr SyncFlag operator|(SyncFlag left, SyncFlag right)
{
    return SyncFlag(int32_t(left) | int32_t(right));
}

/// Whether all of `flags` are in the set.
constexpr bool Includes(SyncFlag set, SyncFlag flags)
{
    return (set | flags) == set;
}

namespace LobbySync {

using enum SyncFlag;

/// What is still good after a change of fishery, and after a change of day.
inline constexpr SyncFlag KEPT_ACROSS_FISHERIES = QUEST | GAME_EVENT | SEASON_PASS | MINI_GAME;
inline constexpr SyncFlag KEPT_ACROSS_DAYS = FISHERY_STAR | AQUARIUM | STARTER_PACK | MINI_GAME;

/// What the lobby waits for.
inline constexpr SyncFlag COMPLETE = KEPT_ACROSS_FISHERIES | KEPT_ACROSS_DAYS | STORE | MY_CHAMP;

/// Sends the request of one bit. `onDone` runs on its answer, whatever the answer; the quests, the fishery rewards and
/// the events show the network error box instead when they are refused.
void Send(SyncFlag flag, const Action& onDone);

} // namespace LobbySync

} // namespace tw
