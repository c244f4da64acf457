#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedUI.h"

namespace tw {

class DetailBaitListItem;
class FisheryLevelListItem;
class FisherySelectUI;
class FishStarListItem;
class Image;
class Text;
class Widget;

/// A fishery's progress: the stars won on each of its fish, the level that they add up to, and the rewards for both.
class FisheryStarUI : public StackedScreen<FisheryStarUI> {
public:
    static void Declare(Binder<FisheryStarUI>& bind);

    /// The rewards that were taken are known only for the current fishery.
    void Init(uint16_t fisheryId);

    /// The fish whose bait is in view; 0 for the fishery's own.
    uint16_t FocusedFish() const { return _focusedFishID; }
    void SetFocusedFish(uint16_t fishId);

private:
    void OnEnable() override;
    void InitFishStar();
    void InitFisheryLevel(int starTotal);
    void ScrollToCurrentLevel();

    void OnCloseDetailView() { SetFocusedFish(0); }
    void OnClickGoFishing();
    void OnClickGoStore();
    void OnClickFisherySelect();

    Ref<Node> fishStarGrid;
    Ref<FishStarListItem> fishStarTemplate;

    /// Its rows have no width, so its gap is the distance from one level to the next.
    Ref<Widget> fisheryLevelGrid;
    Ref<FisheryLevelListItem> fisheryLevelTemplate;
    Ref<Widget> levelLineBg;
    Ref<Widget> levelGage;
    Ref<DetailBaitListItem> detailViewItem;
    Ref<Text> fisheryTitleText;
    Ref<Image> fisheryIcon;
    Ref<Text> fisheryDescText;
    /// Heads the panel of the fishery's own bait, which speaks of the fishery and not of a bait.
    Ref<Text> fisheryNameText;
    Ref<Text> starCountText;
    Ref<FisherySelectUI> fisherySelectUI;
    AudioClip bgm;

    std::vector<Ref<FishStarListItem>> fishStarList;
    std::vector<Ref<FisheryLevelListItem>> fisheryLevelList;
    uint16_t _fisheryID = 0;
    uint16_t _focusedFishID = 0;
};

} // namespace tw
