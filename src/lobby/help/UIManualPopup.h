#pragma once

#include "ui/MenuID.h"
#include "ui/stack/StackedPopup.h"

namespace tw {

class ContestFishListItem;
class Text;
class ToggleObject;

/// The help page of one menu.
class UIManualPopup : public StackedPopup {
public:
    static void Declare(Binder<UIManualPopup>& bind);

    /// The pages, in the template's order.
    enum class GUIDE {
        NONE = -1,
        BAIT_UI,
        GEAR_UI,
        FISHERYSTAR_UI,
        QUEST_UI,
        EXPITEM_USE,
        GEAR_STATS,
        CHAMP_UI,
        FISHINGFESTA_UI,
        RIVAL_UI,
    };

    /// For a menu without a page it closes at once.
    static void Create(MenuID menu_id);

    /// The championship's page opens unasked, so it refuses until it has had a moment on the screen.
    void Back() override;

private:
    void Init(MenuID menu_id);
    void OnEnableBack() { backEnabled = true; }

    Ref<ToggleObject> manualPage;
    Ref<ContestFishListItem> contestFish;
    Ref<Text> endTime;

    bool backEnabled = false;
};

} // namespace tw
