#pragma once

#include "server/Request.h"
#include "server/account/Account.h"

namespace tw::server {

/// A landed fish.
struct Catch {
    uint16_t fishID = 0;
    float weight = 0;
    int32_t price = 0;
    int32_t point = 0;
    uint8_t star = 0;

    TW_JSON_FIELDS(fishID, weight, price, point, star)
};

struct KeptFish : Catch {
    uint64_t idx = 0;
    uint16_t fisheryID = 0;
    bool locked = false;

    TW_JSON_DERIVED_FIELDS(Catch, idx, fisheryID, locked)
};

/// The fish of all tanks, newest first.
struct KeptFishes {
    static constexpr std::string_view SECTION = "aquarium";

    std::vector<KeptFish> fish;
    uint64_t lastIndex = 0;

    TW_JSON_FIELDS(fish, lastIndex)
};

/// Notes that a cast has been paid for, so that one fight may follow it. `weightBooster` tells whether a weight booster
/// was among what it paid for.
void NotePaidCast(Account& account, bool weightBooster);

/// When the cast that was paid for last was paid for: as the game pays at the hook set, when its fight began.
int64_t PaidCastTime(Account& account);

/// Leaves no cast paid for, as a new account starts.
void ForgetPaidCast(Account& account);

/// The fish of an end-of-fight report, or nothing when it was lost; either way it uses up the cast that was paid for.
/// The device rolls the fish, so all that can be asked is that a cast was paid for, that the fish's fishery is open and
/// that the gear and bait equipped there could give its values with some luck; otherwise the request is refused.
std::optional<Catch> ReadLandedFish(Account& account, const Request& request);

/// Enters the catch in the species' record, its mission and the rankings, and holds it until it is sold or kept.
void RecordCatch(Account& account, const Catch& landed);

/// Hands over the catch that is held, once.
std::optional<Catch> TakePendingCatch(Account& account);

/// Puts the fish into its fishery's tank and gives its index; nothing when the tank is full.
std::optional<uint64_t> KeepFish(Account& account, const Catch& landed);

} // namespace tw::server
