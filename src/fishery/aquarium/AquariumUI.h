#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/stack/StackedUI.h"

namespace tw {

class Animator;
class AquariumColorPopup;
class AquariumFishListItem;
class AquariumSellPopup;
class AquariumTank;
class DetailFishListItem;
class FisherySelectUI;
class FixedText;
class Image;
class Text;
struct Reply;

/// Shows a fishery's tank, under a menu of its fish that gets out of the way when the player only watches.
class AquariumUI : public StackedScreen<AquariumUI> {
public:
    static void Declare(Binder<AquariumUI>& bind);

    void Init(uint16_t fisheryId);

    /// Drops the rows of the fish that are no longer kept, and the focus if it was on one of them.
    void UpdateFishList();
    void UpdateAquariumSize();

    /// The index of the fish whose detail shows; 0 for none.
    uint64_t FocusedFish() const { return focusedFish; }
    void SetFocusedFish(uint64_t fishIdx);

private:
    void OnEnable() override;
    void OnDestroy() override;
    void Update() override;
    void ShowTank();
    void BuildRows();
    void SetCleanUI(bool clean);
    void OnLockFish(const Reply& reply);

    void OnClickMenu();
    void OnClickDetailClose() { SetFocusedFish(0); }
    void OnClickColor();
    void OnClickExpand();
    void OnClickSell();
    void OnClickLock();
    void OnClickFisherySelect();

    Ref<AquariumColorPopup> colorPopup;
    Ref<AquariumSellPopup> sellPopup;
    Ref<Text> fisheryTitleText;
    Ref<Image> fisheryIcon;
    Ref<Node> fishGrid;
    Ref<AquariumFishListItem> fishTemplate;
    Ref<Node> emptyGO;
    Ref<DetailFishListItem> detailViewItem;
    Ref<FixedText> aquariumSizeText;
    Ref<Node> aquariumExpandBtnGO;
    Ref<FisherySelectUI> fisherySelectUI;
    Ref<Animator> menuAni;
    Ref<Animator> cleanUIAni;
    AudioClip bgm;
    AudioClip showClip;
    AudioClip hideClip;

    Ref<AquariumTank> tank;
    std::vector<Ref<AquariumFishListItem>> fishList;
    uint16_t fisheryID = 0;
    uint64_t focusedFish = 0;
    int64_t touchTime = 0;
    bool menuEnabled = false;
    bool cleanUI = false;
};

} // namespace tw
