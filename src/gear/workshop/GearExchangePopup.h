#pragma once

#include "gear/GearUI.h"
#include "gear/workshop/SpareRows.h"
#include "gear/workshop/WorkshopPopup.h"

namespace tw {

/// Turns a fishery's spare rods and lines into rival coins. It keeps the gear screen behind it on the same tab.
class GearExchangePopup : public WorkshopPopup {
public:
    static void Declare(Binder<GearExchangePopup>& bind);
    static void Create(SortID kind, uint16_t fisheryID);

    using Tabs = GearUI::Tabs;

private:
    using Rows = SpareRows<GearExchangeListItem>;

    void Init(SortID kind, uint16_t fisheryID);
    void InitList(Tabs tab, uint16_t fisheryID);
    void ShowTab(Tabs tab, bool isOn);
    Rows& RowsOf(Tabs tab) { return itemLists.at(size_t(tab)); }

    /// Brings the total, the check-all mark and the empty notice into line with the current tab's rows.
    void UpdateSelection();

    void OnChangeTab_Rod(bool isOn) { ShowTab(Tabs::ROD, isOn); }
    void OnChangeTab_Line(bool isOn) { ShowTab(Tabs::LINE, isOn); }
    void OnSelectedItem(GearExchangeListItem& row);
    void OnClickCheckAll();
    void OnClickExchange();
    void OnCompleteExchange(bool accepted, const SpentGear& sold);
    void OnClickStore();

    Ref<GearExchangeListItem> rowTemplate;
    Ref<Text> gainRcoinText;
    Ref<Node> checkAllGO;
    Ref<Node> emptyGO;
    Ref<Node> rivalStoreBtnGO;

    // One of each for every tab.
    std::vector<Ref<Toggle>> tabToggles;
    std::vector<Ref<Node>> listViews;
    std::vector<Ref<Node>> listGrids;
    std::array<Rows, 2> itemLists;

    Tabs _currentTab = Tabs::ROD;
};

} // namespace tw
