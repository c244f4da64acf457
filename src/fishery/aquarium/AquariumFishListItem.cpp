/*
 * Fills two views of a kept fish: a row of the grid and the large detail with its sell button. A
 * row owns the swimmer it is given and removes it from the tank when destroyed. The detail locks
 * itself with Updatable while a sale is pending, then has the screen refresh its rows and drop the
 * focus.
 */
#include "fishery/aquarium/AquariumFishListItem.h"

#include "art/fish/FishModel.h"
#include "art/fish/FishScaler.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Text.h"
#include "engine/world/ModelView.h"
#include "fishery/aquarium/AquariumUI.h"
#include "player/fishery/Aquarium.h"
#include "ui/popups/ToastManager.h"
#include "ui/widgets/FishRecord.h"

namespace tw {

TW_BEHAVIOUR(AquariumFishListItem, FishListItem)
{
    TW_FIELDS(starText, lockedGO, focusedGO);
    TW_OPTIONAL(unlockedGO);
    TW_HANDLERS(OnSelected);
}

void AquariumFishListItem::Set(const AquariumFishData& fish, std::function<void(ListItem&)> onEvent)
{
    SetClickListener(std::move(onEvent));
    FishListItem::Set(fish.FishIDX(), fish.FishID(), fish.FishType(), fish.FishPrice());
    starText->SetText(std::to_string(fish.FishStar()));
    SetLocked(fish.LockState());
}

void AquariumFishListItem::SetLocked(bool locked)
{
    lockedGO->SetActive(locked);
    if (unlockedGO) unlockedGO->SetActive(!locked);
}

void AquariumFishListItem::OnDestroy()
{
    // A row that was given no swimmer, such as the template, has nothing to remove.
    if (fishModel) fishModel->DestroyNode();
}

TW_BEHAVIOUR(DetailFishListItem, FishListItem)
{
    TW_FIELDS(fishRecord, lockedGO, unlockedGO, blockingSellGO, model3D);
    TW_HANDLERS(OnClickSell);
}

void DetailFishListItem::Set(const AquariumFishData& fish)
{
    if (!Updatable) return;
    FishListItem::Set(fish.FishIDX(), fish.FishID(), fish.FishType(), fish.FishPrice());
    fishRecord->Set(fish.FishWeight(), fish.FishPoint(), fish.FishStar());
    ShowModel();
    SetLocked(fish.LockState());
    SetActive(true);
}

void DetailFishListItem::ShowModel()
{
    const FishScaler* const scaler = GameManager::GetFishScale(id);
    model3D->SetActive(scaler != nullptr);
    // A species without a scaler has no framing for the camera, so its model stays hidden.
    if (!scaler) return;

    Node& turntable = model3D->SetModel("FishTurntable");
    turntable.Get<FishModel>()->SetSpecies(id);
    model3D->targetOffset = {scaler->targetOffsetX, scaler->targetOffsetY};
    model3D->targetRotation = {scaler->targetRotationX, scaler->targetRotationY, scaler->targetRotationZ};
    model3D->cameraDistance = scaler->aquariumCameraDistance;
}

void DetailFishListItem::SetLocked(bool locked)
{
    lockedGO->SetActive(locked);
    unlockedGO->SetActive(!locked);
    blockingSellGO->SetActive(locked);
}

void DetailFishListItem::OnClickSell()
{
    // Clears the flag and tests its old value in one step, so a second click before the reply
    // sends nothing.
    if (!std::exchange(Updatable, false)) return;
    const auto closeView = WhileAlive([this] {
        // Runs whether or not the sale went through, so that the item accepts another fish and
        // another sale.
        Updatable = true;
        AquariumUI& screen = *GetInParent<AquariumUI>();
        screen.UpdateFishList();
        screen.SetFocusedFish(0);
    });
    // The reply holds the index by value and not this item, so the model is updated even if the
    // screen has gone. DeleteFish comes before closeView, because UpdateFishList drops the rows
    // whose fish are no longer kept.
    Aquarium::Instance().SendSellFish(std::array{idx}, [sold = idx, closeView = Action(closeView)](const Reply& reply) {
        if (Aquarium::SaleAccepted(reply)) Aquarium::Instance().DeleteFish(sold);
        if (Aquarium::PartlySold(reply)) ToastKey("aquarium_sell_partly");
        closeView();
    });
}

} // namespace tw
