#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/Singleton.h"
#include "ui/MenuID.h"
#include "ui/stack/StackedUI.h"

namespace tw {

class Animator;
class FisheryListItem;
class ListItem;
class Pressable;
class Widget;

/// The panel on which the player looks the fisheries over and travels to one. It is no screen of its own: a host
/// embeds `<FisherySelectPanel ref="fisherySelectUI" CurrentMenuID="BAIT"/>`, and is opened again after the journey.
class FisherySelectUI : public CachedBehaviour, public OverlayPanel {
public:
    static void Declare(Binder<FisherySelectUI>& bind);

    /// In the rival mode it refuses with a toast.
    void Show();

    /// At once, without the closing animation.
    void Hide() { SetActive(false); }

    /// With the closing animation, as the close button does.
    void CloseOnBack() override { OnClose(); }

    /// Builds the rows again and scrolls to the current fishery.
    void UpdateFishery();

    /// Asks for the pictures of the fisheries to be made ahead, while the panel is closed, so that they show at once
    /// when it opens; once for each panel.
    void ForeseePictures();

    uint16_t SelectedFishery() const { return _selectedFisheryID; }
    void SetSelectedFishery(uint16_t fisheryID);

private:
    void Awake() override { UpdateFishery(); }
    void OnEnable() override;

    void FillRows();
    void UpdateFocusing(uint16_t fisheryID);
    void UpdateDetailView(uint16_t fisheryID);
    void SaveShortcutToHost() const;

    void OnSelectedMap(const ListItem& item);
    void OnClickGoBattle();
    void OnClose();
    void OnDisappearEnd() { Hide(); }

    Ref<Widget> fisheryGrid;
    Ref<FisheryListItem> fisheryTemplate;
    Ref<FisheryListItem> detailViewItem;
    Ref<Pressable> goButton;
    Ref<Animator> appearAni;
    AudioClip showClip;
    AudioClip hideClip;
    MenuID CurrentMenuID = MenuID::NONE;

    uint16_t _selectedFisheryID = 0;
    bool picturesForeseen = false;
    std::vector<Ref<FisheryListItem>> fisheryList;
};

} // namespace tw
