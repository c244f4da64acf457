/*
 * Holds the state of one upgrade after another: the gear, the rows of spares and the number of
 * them needed. Choosing spares, counting them and sending them all work from the same rows, so
 * there is no separate list of choices to keep in step.
 */
#pragma once

#include "gear/workshop/SpareRows.h"
#include "gear/workshop/WorkshopPopup.h"

namespace tw {

class AniController;
class InvenGearListItem;
class Pressable;
class WorkshopPrice;

/// Raises a rod or line by one level, for gold and spares of its grade. It stays open for the next level.
class GearUpgradePopup : public WorkshopPopup {
public:
    static void Declare(Binder<GearUpgradePopup>& bind);
    static void Create(SortID kind, uint64_t idx);

private:
    void Init(SortID kind, uint64_t idx);
    void InitCheckBox();
    void UpdateCounter();
    // Counted from the rows on each call, so it is right straight after a check or a removal.
    int CheckCount() const { return int(subItemList.Checked().size()); }
    void SetPartsMelting(bool melting);

    void OnSelectedItem(GearUpgradeListItem& row);
    void OnClickUpgrade();
    void OnClickGoStore();
    void OnCompleteAni();
    void OnCompleteUpgrade(int ret, const SpentGear& parts, bool rose);
    void RefreshItems(const SpentGear& parts);

    Ref<InvenGearListItem> gearItem;
    Ref<Text> afterValueText;
    Ref<Node> strengthArrowGO;
    Ref<WorkshopPrice> spendingGold;
    Ref<Node> partsGO;
    Ref<Node> partsGrid;
    Ref<GearUpgradeListItem> partTemplate;
    Ref<FixedText> countText;
    Ref<Text> countTitleText;
    Ref<Node> goStoreGO;
    Ref<Node> topLevelGO;
    Ref<AniController> upgradeAni;
    Ref<Pressable> upgradeButton;

    // Shared with the pending reply, which may outlive the popup.
    std::shared_ptr<EncInvenGear> _invenGear;
    SpareRows<GearUpgradeListItem> subItemList;
    // Spares needed for the next level; 0 until InitCheckBox has read the gear's data.
    int _upgradeCost = 0;
};

} // namespace tw
