/*
 * Sends the requests to claim a reward and to equip a bait, and changes the local model only once
 * the reply accepts them.
 */
#include "fishery/stars/RewardRows.h"

#include "net/NetworkManager.h"
#include "player/inventory/Inventory.h"
#include "player/user/UserData.h"
#include "ui/popups/RewardPopup.h"

namespace tw {

void ClaimFisheryReward(Endpoint endpoint, Json keys, Action record, Action onShown, Action onReply)
{
    NetworkManager::Instance()->SendWithDictionary(endpoint, std::move(keys), [=](const Reply& reply) {
        // Stands ahead of the test, so that the caller hears of a refusal too.
        onReply();
        if (!reply.Ok()) return;

        using enum UserData::GameInfoID;
        // The model is brought up to date before the popup opens, so whatever onShown redraws
        // finds the new amounts.
        UserData::Instance().SetGameInfo(reply.json.As<UserData::GameInfo>(), CURRENCY | EXPITEM);
        record();
        RewardPopup::Create({SortID(reply.json.Get<uint16_t>("rewardID")), 0, reply.json.Get<int32_t>("rewardVal")},
                            onShown);
    });
}

void EquipBaitToFish(uint64_t baitIdx, Action onEquipped)
{
    Inventory::Instance().SendEquipGear(SortID::BAIT, baitIdx, [=](const Reply& reply) {
        if (!Inventory::EquipAccepted(reply)) return;
        Inventory::Instance().EquipBait(baitIdx);
        onEquipped();
    });
}

} // namespace tw
