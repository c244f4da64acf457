#pragma once

#include "server/account/Account.h"

namespace tw::server {

/// A reward for watching an advert, which has a cooldown and a daily limit.
struct FreeOffer {
    int64_t readyTime = 0;
    /// The day on which `count` were taken.
    int64_t day = 0;
    int32_t count = 0;

    TW_JSON_FIELDS(readyTime, day, count)

    int32_t CountOn(int64_t today) const { return day == today ? count : 0; }
};

/// The part of the store's state that the login reports.
struct Perks {
    static constexpr std::string_view SECTION = "perks";

    bool adFree = false;
    FreeOffer freePack;
    FreeOffer freeBox;

    TW_JSON_FIELDS(adFree, freePack, freeBox)
};

/// "adFree", and the time, count and reset time of the free pack ("freeBait…") and of the free box ("freeRP…").
inline Json PerkKeys(Account& account)
{
    const auto& perks = account.State<Perks>();
    const int64_t today = account.world.Today();
    return {{"adFree", int{perks.adFree}},
            {"freeBaitTime", perks.freePack.readyTime},
            {"freeBaitCnt", perks.freePack.CountOn(today)},
            {"freeBaitResetTime", DAYS.End(today)},
            {"freeRPTime", perks.freeBox.readyTime},
            {"freeRPCnt", perks.freeBox.CountOn(today)},
            {"freeRPResetTime", DAYS.End(today)}};
}

} // namespace tw::server
