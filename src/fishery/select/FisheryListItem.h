#pragma once

#include "player/quest/Quest.h"
#include "ui/lists/ListItem.h"

namespace tw {

class Image;
class Text;
class ToggleObject;

/// One fishery, whose id is the row's: its picture, whether it is open, and what has been caught there. A template may
/// leave out every part but the picture.
class FisheryListItem : public ListItem {
public:
    static void Declare(Binder<FisheryListItem>& bind);

    void Set(uint16_t fisheryID);

    /// `onEvent` replaces the listener of an earlier call.
    void Set(uint16_t fisheryID, std::function<void(ListItem&)> onEvent);

    /// The current fishery looks PLAYING, whatever its status.
    FisheryStatus Status() const { return _status; }
    void SetStatus(FisheryStatus status);

    void SetFocusing(bool focused);
    void OnSelected() { OnClick(); }

    /// Asks for the picture of its map to be made ahead, at the size at which it will show.
    void ForeseePicture() const;

private:
    Ref<ToggleObject> statusList;
    Ref<Image> mapIcon;
    Ref<Text> mapNameText;
    Ref<Text> mapDescText;
    Ref<Text> openLevelText;
    Ref<Text> catchedCountText;
    Ref<Text> starCountText;
    Ref<Node> focusGO;

    FisheryStatus _status = FisheryStatus::LOCKED;
};

} // namespace tw
