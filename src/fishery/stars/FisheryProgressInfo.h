#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/lists/ListItem.h"

namespace tw {

class Animator;
class FixedText;
class Image;
class Pressable;
class Text;

/// A card that sums up the player's progress at one fishery, and takes them there.
class FisheryProgressListItem : public ListItem {
public:
    static void Declare(Binder<FisheryProgressListItem>& bind);

    /// The order of the gauges and their labels.
    enum class DetailInfo { FISHERY_STAR, CATCHED_FISH, MAIN_QUEST, FISH_QUEST };

    void Set(uint16_t fisheryId);

private:
    void OnEnable() override { _isDetail = false; }
    bool IsLocked() const;
    void ShowProgress();
    void ShowGauge(DetailInfo info, int done, int total);
    void OnClickDetail();
    void OnClickGoFishery();

    Ref<Image> mapIcon;
    Ref<Text> mapNameText;
    Ref<Text> bestPointText;
    Ref<Animator> detailAni;
    Ref<Text> openLevelText;
    Ref<Node> lockedGO;
    std::vector<Ref<Image>> infoGageList;
    std::vector<Ref<FixedText>> infoTextList;
    Ref<Pressable> goButton;
    AudioClip showClip;
    AudioClip hideClip;
    bool _isDetail = false;
};

/// A card for every fishery. A screen embeds it as `<FisheryProgressPanel/>`.
class FisheryProgressInfo : public Behaviour {
public:
    static void Declare(Binder<FisheryProgressInfo>& bind);

    void Init();

private:
    void Awake() override { Init(); }

    Ref<Node> fisheryGrid;
    Ref<FisheryProgressListItem> progressTemplate;
    std::vector<Ref<FisheryProgressListItem>> progressList;
};

} // namespace tw
