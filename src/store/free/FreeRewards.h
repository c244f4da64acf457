#pragma once

#include <cstdint>

namespace tw {

enum class AdType;

/// The card pack (FREE_BAIT) and the random box (FREE_GACHA) that watching an advert earns.
namespace FreeRewards {

/// False for any other type.
bool AnyLeftToday(AdType type);

/// The first moment at which the next can be taken (ms, server clock).
int64_t ReadyTime(AdType type);
bool IsReady(AdType type);

/// When the reward is ready, each shows the advert, asks the server and opens what was won.
void TakeCardpack();
void TakeGacha();

} // namespace FreeRewards

} // namespace tw
