/*
 * Draws one bait in detail: the base class fills the common parts, and Set adds the figures, the
 * record, the fish's model and the parts that show what cannot be done with the bait. A bait
 * counts as locked at level 0, and several of these switches follow from that. For a fishery's own
 * bait the record and the model are passed over and keep what they last held.
 */
#include "gear/bait/DetailBaitListItem.h"

#include "art/fish/FishModel.h"
#include "art/fish/FishScaler.h"
#include "data/GameManager.h"
#include "engine/markup/Binder.h"
#include "engine/world/ModelView.h"
#include "foundation/SceneObjectUtil.h"
#include "gear/bait/BaitStatusInfo.h"
#include "player/inventory/Inventory.h"
#include "rival/ranking/FishRankingPopup.h"
#include "ui/lists/OptionalParts.h"
#include "ui/widgets/FishRecord.h"

namespace tw {

TW_BEHAVIOUR(DetailBaitListItem, BaitListItem)
{
    TW_OPTIONAL(levelZeroGo, baitStatusInfo, fishRecord, upgradeDisableGO, equipDisableGO, upgradeMaxGO);
    TW_OPTIONAL(goFishingGO, equippedGO, model3D);
    TW_HANDLERS(OnClickFishrank);
}

void DetailBaitListItem::Set(const EncInvenBaitEx& bait)
{
    BaitListItem::Set(bait);
    if (baitStatusInfo) baitStatusInfo->Set(bait);

    const bool ofFish = !bait.IsFisheryBait();
    const bool locked = bait.Level() == 0;
    if (ofFish && fishRecord) fishRecord->Set(bait.BestWeight(), bait.BestPoint(), bait.BestStar());
    if (ofFish && model3D) ShowModel(bait);
    ShowPart(levelZeroGo, ofFish && locked);
    // A fish's bait is at its top when no more pieces are needed, and a locked one does not count;
    // a fishery's own goes by its level.
    ShowPart(upgradeMaxGO, ofFish ? !locked && bait.BaitUpAmount() == 0 : bait.Level() == TOP_FISHERY_LEVEL);
    ShowPart(upgradeDisableGO, !bait.Upgradable());
    ShowPart(equipDisableGO, locked);
    ShowPart(goFishingGO, !locked);
    SetEquipped(bait.Equipped());
    ShowPart(reddotGO, bait.CheckUpgradable());
}

void DetailBaitListItem::SetEquipped(bool equipped)
{
    ShowPart(equippedGO, equipped);
}

void DetailBaitListItem::OnClickFishrank()
{
    // Needs Set to have run with a bait that the inventory holds.
    FishRankingPopup::Create(Inventory::Instance().GetBaitByID(id)->FishID());
}

void DetailBaitListItem::ShowModel(const EncInvenBaitEx& bait)
{
    const FishScaler* pose = GameManager::GetFishScale(bait.FishID());
    model3D->SetActive(pose != nullptr);
    if (!pose) return;

    // A refresh leaves the fish swimming as it was.
    const std::string name = "fish_" + SceneObjectUtil::GetDecimalStringThree(bait.FishID());
    if (!model3D->Model() || model3D->Model()->Name() != name) {
        Node& model = model3D->NewModel();
        model.SetName(name);
        model.Add<FishModel>(bait.FishID());
    }
    // A fish not caught yet gets black light. This is set on each refresh, outside the check
    // above, so the same model lights up after the first catch.
    model3D->lightColor = bait.CatchCnt() > 0 ? Color::WHITE : Color::BLACK;
    model3D->targetOffset = {pose->targetOffsetX, pose->targetOffsetY};
    model3D->targetRotation = {pose->targetRotationX, pose->targetRotationY, pose->targetRotationZ};
    model3D->cameraDistance = pose->cameraDistance;
}

} // namespace tw
