/*
 * Applies the totals in a claim's reply before it builds the reward popup, whose callback carries
 * the rest.
 */
#include "lobby/events/ClaimedRewards.h"

#include "gear/packs/CardpackOpenPopup.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "ui/popups/RewardPopup.h"

namespace tw {

void ReceiveRewards(const Reply& reply, const RewardPkgData& rewards, Action onShown)
{
    UserData::Instance().SetGameInfo(reply.json.As<UserData::GameInfo>(), UserData::GameInfoID::ALL);

    // Worked out now, as the callback keeps this flag and not the list. Several packs still lead
    // to one OpenCardpack call.
    const bool holdsPack = std::ranges::any_of(rewards.rewardList, IsCardPack, &RewardItemData::sortID);
    RewardPopup::Create(rewards, [holdsPack, onShown = std::move(onShown)] {
        if (holdsPack) CardpackOpenPopup::Create(Inventory::Instance().OpenCardpack());
        if (onShown) onShown();
    });
}

} // namespace tw
