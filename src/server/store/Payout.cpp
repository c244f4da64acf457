/*
 * Pays reward slots into an account, then describes what was gained. Every slot is paid before the
 * first GainKeys call, so the descriptions are made from the account as it stands after the whole
 * payout.
 */
#include "server/store/Payout.h"

#include "server/account/Grants.h"
#include "server/store/SeasonPass.h"

namespace tw::server {

namespace {

Granted PaySlot(Account& account, RewardItemData slot, std::vector<Granted>& boxContents)
{
    if (IsRandomBox(slot.sortID)) {
        // The contents go to the separate list, and the blank result holds the box's place among
        // the items.
        std::ranges::move(OpenBoxes(account, slot), std::back_inserter(boxContents));
        return {};
    }
    if (slot.sortID == SortID::PREMIUM) {
        CurrentPass(account).premium = true;
        return {};
    }
    // A banner pack's amount is the pieces inside it.
    if (IsBetween(slot.sortID, SortID::BANNER_BAIT_COMMON, SortID::BANNER_BAIT_LEGEND)) slot.amount = 1;
    // `slot` is a copy, so the changed amount does not reach the product.
    return Grant(account, slot);
}

} // namespace

Payout PaySlots(Account& account, std::span<const RewardItemData> slots)
{
    std::vector<Granted> gains;
    std::vector<Granted> boxContents;
    for (const RewardItemData& slot : slots)
        if (slot.sortID != SortID::NONE) gains.push_back(PaySlot(account, slot, boxContents));

    Payout payout;
    for (const Granted& gain : gains) payout.items.Add(GainKeys(account, gain));
    for (const Granted& gain : boxContents) payout.boxes.Add(GainKeys(account, gain));
    return payout;
}

} // namespace tw::server
