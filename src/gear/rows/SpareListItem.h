#pragma once

#include "gear/rows/GearListItem.h"

namespace tw {

class TweenAnimation;

/// A spare rod or line that the player can check, to give it up.
class SpareListItem : public GearListItem {
public:
    static void Declare(Binder<SpareListItem>& bind);

    /// Fills it, unchecked, and names it after the piece's index.
    using GearListItem::Set;
    void Set(const EncUpgradableEquipment& gear) override;

    bool Checked() const { return checkedGO->ActiveSelf(); }
    void SetChecked(bool checked) { checkedGO->SetActive(checked); }

private:
    Ref<Node> checkedGO;
};

/// A part for an upgrade.
class GearUpgradeListItem : public SpareListItem {
public:
    static void Declare(Binder<GearUpgradeListItem>& bind);

    /// Lets it dwindle away while the upgrade is under way, or brings it back after a refusal.
    void SetMelting(bool melting);

private:
    Ref<TweenAnimation> meltAni;
};

/// A piece with the rival coins that it would be exchanged for.
class GearExchangeListItem : public SpareListItem {
public:
    static void Declare(Binder<GearExchangeListItem>& bind);

    using SpareListItem::Set;
    void Set(const EncUpgradableEquipment& gear) override;

    int GainRcoin() const { return gainRcoin; }

private:
    Ref<Text> priceText;
    int gainRcoin = 0;
};

} // namespace tw
