#pragma once

#include "core/kinds/SortID.h"
#include "core/rules/GearRules.h"
#include "gear/workshop/WorkshopPopup.h"
#include "player/gear/EncOption.h"

namespace tw {

class EncInvenGear;
class InvenGearListItem;
class OptionChangeListItem;
class WorkshopPrice;
struct Reply;

/// Draws the options of a rod or line anew, for jewels. The slots that the player locks are kept, and raise the price.
class GearOptionPopup : public WorkshopPopup {
public:
    static void Declare(Binder<GearOptionPopup>& bind);
    static void Create(SortID kind, uint64_t idx);

private:
    using SlotRows = std::vector<Ref<OptionChangeListItem>>;

    void Init(SortID kind, uint64_t idx);
    void InitOptionList();
    void CalculateCost();
    void RefreshItems();

    void OnClickChangeOption();
    void OnClickOptionInfo();
    void OnClickRatio();
    void SendOptionChange(SlotRows changing);
    void OnCompleteChange(const Reply& reply, const SlotRows& changing);
    void OnChangeOptionList();
    void OnChangeInvenGear();

    float optionBaseVal = Rules::OPTION_BASE_PRICE;
    Ref<InvenGearListItem> gearItem;
    SlotRows optionChangeList;
    Ref<WorkshopPrice> spendingJewel;
    Ref<Node> ratioBtnGO;

    std::shared_ptr<EncInvenGear> _invenGear;
    int GearOptionCount = 0;

    /// What the server has drawn, until the animation reveals it.
    OptionSlots ChangedOptions;
};

} // namespace tw
