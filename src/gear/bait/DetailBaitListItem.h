#pragma once

#include "gear/bait/BaitListItem.h"

namespace tw {

class BaitStatusInfo;
class FishRecord;
class ModelView;

/// One bait in full: its fish in 3D, its figures, the player's record, and what can be done with it.
class DetailBaitListItem : public BaitListItem {
public:
    static void Declare(Binder<DetailBaitListItem>& bind);

    using BaitListItem::Set;
    void Set(const EncInvenBaitEx& bait) override;

    void SetEquipped(bool equipped);

private:
    void OnClickFishrank();

    /// A fish that was never caught is a silhouette.
    void ShowModel(const EncInvenBaitEx& bait);

    Ref<Node> levelZeroGo;
    Ref<BaitStatusInfo> baitStatusInfo;
    Ref<FishRecord> fishRecord;
    Ref<Node> upgradeDisableGO;
    Ref<Node> equipDisableGO;
    Ref<Node> upgradeMaxGO;
    Ref<Node> goFishingGO;
    Ref<Node> equippedGO;
    Ref<ModelView> model3D;
};

} // namespace tw
