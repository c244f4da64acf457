#pragma once

#include "net/Reply.h"
#include "player/contest/RivalBattleData.h"

namespace tw {

/// The steps into a rival battle that starting, retrying and resuming share.
namespace RivalBattle {

/// With less time left than this, a battle cannot be resumed.
inline constexpr int64_t LAST_SECONDS = 15;

/// Asks for a new battle against that opponent. On success it is the current one, and paid for, before `onEnd` runs.
void Request(const std::string& userID, const UserProfileData& rival, bool retry, ReplyHandler onEnd);

/// Makes the running battle of that reply the current one.
void Restore(const std::string& userID, const UserProfileData& rival, const Reply& reply);

/// False, with a toast, when a battle that ends then is too near its end.
bool CheckResumable(int64_t battleEndTime);

/// Goes to the current battle's fishery.
void Enter();

/// The same for a battle that was under way, unless it is too near its end.
void Resume();

} // namespace RivalBattle

} // namespace tw
