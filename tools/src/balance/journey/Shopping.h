#pragma once

namespace tw {

struct Goal;

/// What a thrifty player takes from the store. Each function leaves from the lobby and returns to it.
namespace Shopping {

/// The day's gifts, and the gold and jewels for adverts.
void TakeGifts();

/// The energy for an advert, if the day has any left.
void TakeEnergy();

/// Buys one pack of what the goal lacks, if the purse allows.
void BuyFor(const Goal& goal);

/// Spends what has piled up: on a good rod and line for the fishery, and then on baits.
void SpendSavings();

} // namespace Shopping

} // namespace tw
