#pragma once

#include "server/account/Account.h"
#include "server/store/Catalogue.h"

/// What the catalogue holds for one player just now: what is shown, until when, and how much of it they have bought.
namespace tw::server {

// The codes of a refused purchase.
inline constexpr int BALANCE_SHORT = 2;
inline constexpr int SOLD_OUT = 3;
inline constexpr int SALE_ENDED = 4;
inline constexpr int NOT_FOR_SALE = 5;

/// The records of the products that the main store, the rival store or the season pass shows.
Json ShelfRecords(Account& account, Shelf shelf);

/// When a store's limits start again.
int64_t ShelfResetTime(const World& world, Shelf shelf);

/// The records of a fishery's starter and legend packs. Each runs for most of a day from when it is first asked for,
/// and comes back after a rest until it has been bought.
Json PackOfferRecords(Account& account, uint16_t fisheryID);

/// Offers a bait that the player keeps missing, unless it is on offer already. No legend's bait is offered.
void OfferTargetBait(Account& account, uint16_t baitID);

/// The record of a fishery's running target bait offer, or null.
Json TargetBaitRecord(Account& account, uint16_t fisheryID);

/// Offers a championship's bait until `endTime`, and gives its record.
Json ChampBaitOffer(Account& account, uint16_t baitID, int64_t endTime);

/// Checks, counts and charges a purchase, but pays nothing. Refuses with one of the codes above.
void Sell(Account& account, const Product& product, int32_t count);

/// The purchases that cost something.
int32_t PaidPurchases(Account& account);

} // namespace tw::server
