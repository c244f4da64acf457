#pragma once

#include "gear/rows/GearListItem.h"

namespace tw {

/// An owned rod or line with its marks: locked, equipped, stronger or weaker than the one in use, ready to upgrade.
/// A template may leave out any mark.
class InvenGearListItem : public GearListItem {
public:
    static void Declare(Binder<InvenGearListItem>& bind);

    using GearListItem::Set;
    void Set(const EncUpgradableEquipment& gear) override;

    /// Refreshes the lock, the equipped mark and the red dot.
    void UpdateState(const EncUpgradableEquipment& gear);

    /// Refreshes the arrows that compare its strength with the equipped piece's.
    void UpdateComapreFlag();

    void SetFocusing(bool focused);
    void SetEquipped(bool equipped);
    void SetLocked(bool locked);

private:
    Ref<Node> lockedGO;
    Ref<Node> unlockedGO;
    Ref<Node> upGO;
    Ref<Node> downGO;
    Ref<Node> upgradableGO;
    Ref<Node> maxLevelGO;
    Ref<Node> equippedGO;
    Ref<Node> focusedGO;
    Ref<Node> reddotGO;
};

} // namespace tw
