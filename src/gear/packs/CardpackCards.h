#pragma once

#include "core/kinds/Rewards.h"
#include "gear/bait/BaitListItem.h"
#include "gear/rows/GearListItem.h"

namespace tw {

class CounterText;
struct InvenBaitEx;
struct InvenGear;
struct InvenLine;
struct InvenRod;
struct ServerGearData;

/// The card of a pack's gold or jewels.
class CardpackGoodsListItem : public ListItem {
public:
    static void Declare(Binder<CardpackGoodsListItem>& bind);

    void Set(SortID kind, uint16_t itemID, int32_t amount) { Init({kind, itemID, amount}); }
    void Init(const RewardItemData& item);

private:
    Ref<Text> amountText;
    /// Counts the amount up, in a template that has one.
    Ref<CounterText> amountCounter;
    /// The looks for gold and for jewels.
    Ref<ToggleObject> kindToggle;
};

/// The card of a rod or line out of a pack.
class CardpackGearListItem : public GearListItem {
public:
    static void Declare(Binder<CardpackGearListItem>& bind);

    using GearListItem::Set;
    void Set(const InvenRod& rod);
    void Set(const InvenLine& line);

private:
    void Show(const ServerGearData& row, const std::string& nameKey, uint8_t level, const InvenGear& options);

    Ref<Image> mapIcon;
    Ref<Text> mapText;
    Ref<Node> lightEffect;
};

/// The card of a bait's pieces out of a pack.
class CardpackBaitListItem : public BaitListItem {
public:
    static void Declare(Binder<CardpackBaitListItem>& bind);

    /// With `bPlayAni` the gauge stands where it was before these pieces, until PlayAni fills it.
    using BaitListItem::Set;
    void Set(const InvenBaitEx& bait, bool bPlayAni);
    void PlayAni() { gaugeAni.Play(); }

    /// The bonus mark takes the place of the "new" dot. False changes nothing.
    void SetBonusFlag(bool isBonus);

private:
    void PrepareGauge(const InvenBaitEx& bait, int32_t needed);

    Ref<Text> mapText;
    Ref<Text> getCountText;
    Ref<Node> lightEffect;
    Ref<Node> bonusGO;
    float fillDuration = 1;
    Tween gaugeAni;
};

} // namespace tw
