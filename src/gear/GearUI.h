#pragma once

#include "core/Enum.h"
#include "core/kinds/SortID.h"
#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedUI.h"

namespace tw {

class FisherySelectUI;
class GearShelf;
class GearShowcase;
class Image;
class InvenGearListItem;
class ListItem;
class Text;
class Toggle;

/// The screen of one fishery's rods and lines. The focused piece is shown large, and from there it is equipped, locked,
/// or taken to the workshop's popups.
class GearUI : public StackedScreen<GearUI> {
public:
    static void Declare(Binder<GearUI>& bind);

    enum class Tabs { ROD, LINE };

    void Init(Tabs tab, uint16_t fisheryID);

    /// Shows the fishery's title and the tab, and focuses what is equipped. The lists stay as they are.
    void InitTab(Tabs tab, uint16_t fisheryID);
    void ChangeTab(Tabs tab);

    /// After a change to the inventory: builds that kind's list again, if the screen exists.
    static void RefreshItems(SortID kind);

    /// Focuses the row's piece on the current tab. The row may be the tutorial's own.
    void OnSelectedItem(const ListItem& item);
    void OnClickEquip();

    void OnTop() override;
    void OnBottom(bool fullscreen) override;

    /// Refuses while an equip request waits for its reply.
    void Back() override;

    Signal<> onEquipRefused;

private:
    void OnEnable() override;

    GearShelf& Shelf(Tabs tab) const { return *shelves.at(size_t(tab)); }
    void InitList(Tabs tab);
    void InitLists();
    void FocusEquipped();
    void UpdateDetailView();
    void ShowTab(Tabs tab, bool isOn);
    void OnEquipEnd(SortID kind, uint64_t idx, bool accepted);

    void OnChangeTab_Rod(bool isOn) { ShowTab(Tabs::ROD, isOn); }
    void OnChangeTab_Line(bool isOn) { ShowTab(Tabs::LINE, isOn); }
    void OnClickLock();
    void OnClickUpgradeOpen();
    void OnClickOptionChangeOpen();
    void OnClickExchangeOpen();
    void OnClickStore();
    void OnClickFisherySelect();

    Ref<Text> fisheryTitleText;
    Ref<Image> mapIcon;
    Ref<InvenGearListItem> detailViewItem;
    Ref<GearShowcase> model3D;
    Ref<FisherySelectUI> fisherySelectUI;
    AudioClip bgClip;

    // One of each for every tab.
    std::vector<Ref<Toggle>> tabToggles;
    std::vector<Ref<Node>> tabDots;
    std::vector<Ref<GearShelf>> shelves;

    Tabs _currentTab = Tabs::ROD;
    uint16_t _currentFisheryID = 0;
    bool bChangingGear = false;

    /// The store has been over it, so there may be new gear.
    bool GearUpdated = false;
};

TW_ENUM_NAMES(GearUI::Tabs, ROD, LINE)

/// The tab that lists a kind of gear, and the other way round.
constexpr GearUI::Tabs GearTabOf(SortID kind)
{
    return kind == SortID::ROD ? GearUI::Tabs::ROD : GearUI::Tabs::LINE;
}

constexpr SortID GearKindOf(GearUI::Tabs tab)
{
    return tab == GearUI::Tabs::ROD ? SortID::ROD : SortID::LINE;
}

} // namespace tw
