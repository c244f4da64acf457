#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedUI.h"

namespace tw {

class DetailBaitListItem;
class FisherySelectUI;
class Image;
class InvenBaitListItem;
class ListItem;
class Text;
class Widget;

/// The screen of one fishery's baits, where they are looked at, equipped and upgraded.
class BaitUI : public StackedScreen<BaitUI> {
public:
    static void Declare(Binder<BaitUI>& bind);

    /// Opens the screen, or starts it again in place. Bait 0 stands for the equipped one.
    void Init(uint16_t fisheryID, uint16_t baitID);

    /// Draws the focused bait again from the inventory.
    void RefreshItems();

    uint16_t FocusedBait() const { return _focusedBaitID; }
    void SetFocusedBait(uint16_t baitID);
    void SetEquippedBait(uint16_t baitID);

    void OnTop() override;
    void OnBottom(bool fullscreen) override;

private:
    void OnEnable() override;

    void InitBait();
    void UpdateBait();
    void ScrollTo(uint16_t baitID);

    void OnSelectedItem(const ListItem& cell);
    void OnClickEquip();
    void OnClickUpgradeOpen();
    void OnClickLockedCover();
    void OnClickFisherySelect();
    void OnClickGoBaitStore();

    Ref<Widget> baitGrid;
    Ref<InvenBaitListItem> baitTemplate;
    Ref<DetailBaitListItem> detailItem;
    Ref<Text> fisheryText;
    Ref<Image> fisheryIcon;
    Ref<FisherySelectUI> fisherySelectUI;
    AudioClip bgm;

    uint16_t _fisheryID = 0;
    uint16_t _equippedBaitID = 0;
    uint16_t _focusedBaitID = 0;
    /// Every cell made so far, and those of them that show a bait.
    std::vector<Ref<InvenBaitListItem>> cells;
    std::vector<Ref<InvenBaitListItem>> baitList;
    /// Something lay above the screen, and may have given the player pieces.
    bool BaitUpdated = false;
};

} // namespace tw
