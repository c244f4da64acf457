/*
 * Shows the number and total price of a tank's unlocked fish, and sells them in one request. Init
 * must run before each showing, as it alone clears bProcessingSell. The reply updates the model
 * first and then closes the popup, whatever the outcome.
 */
#include "fishery/aquarium/AquariumSellPopup.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "fishery/aquarium/AquariumUI.h"
#include "player/fishery/Aquarium.h"
#include "ui/popups/ToastManager.h"

namespace tw {

TW_BEHAVIOUR(AquariumSellPopup, AnimatedPopup)
{
    TW_FIELDS(fishCountText, fishPriceText);
    TW_HANDLERS(OnClickSell);
}

void AquariumSellPopup::Init(uint16_t fisheryId)
{
    Open();
    fisheryID = fisheryId;
    bProcessingSell = false;

    const auto forSale = Aquarium::Instance().GetAquariumUnlockFish(fisheryID);
    int64_t price = 0;
    for (const auto& fish : forSale) price += fish->FishPrice();
    fishCountText->SetText(std::to_string(forSale.size()));
    fishPriceText->SetText(std::to_string(price));
}

void AquariumSellPopup::OnClickSell()
{
    if (status == Status::HIDE || std::exchange(bProcessingSell, true)) return;
    std::vector<uint64_t> fishList;
    // The list is read again here, so it is what is unlocked at the click that gets sold.
    for (const auto& fish : Aquarium::Instance().GetAquariumUnlockFish(fisheryID)) fishList.push_back(fish->FishIDX());

    const Action close = WhileAlive([this] {
        GetInParent<AquariumUI>()->UpdateFishList();
        Close();
    });
    // The fishery is copied, so the handler can update the model without the popup.
    Aquarium::Instance().SendSellFish(fishList, [fishery = fisheryID, close](const Reply& reply) {
        if (reply.Ok()) Aquarium::Instance().DeleteAllFish(fishery);
        if (Aquarium::PartlySold(reply)) ToastKey("aquarium_sell_partly");
        close();
    });
}

} // namespace tw
