#pragma once

#include "server/account/Account.h"

/// The fishing festa: each week, steps of so many fish landed in rival battles, each paying a card pack.
namespace tw::server {

/// Counts a fish, unless the step's reward is waiting or the week's steps are all done.
void CountFestaCatch(Account& account);

/// Pays the step and begins the next; refuses the request unless that step is the current one and complete.
void ClaimFestaStep(Account& account, int32_t step);

/// "eventStep", "eventCnt", "eventStartTime" and "eventEndTime". After the last step they describe next week.
Json FestaKeys(Account& account);

} // namespace tw::server
