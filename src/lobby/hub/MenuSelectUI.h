/*
 * Opens and closes the side menu through its own active state, so there is no separate flag to
 * keep in step. Back takes the same path as Hide.
 */
#pragma once

#include "foundation/Singleton.h"
#include "ui/stack/StackedUI.h"

namespace tw {

class Image;

/// The lobby's side menu.
class MenuSelectUI : public SingletonBehaviour<MenuSelectUI>, public OverlayPanel {
public:
    static void Declare(Binder<MenuSelectUI>& bind);

    void Show() { SetActive(true); }
    void Hide() { SetActive(false); }
    void CloseOnBack() override { Hide(); }

private:
    void Awake() override;

    void OnClickMyInfo();
    void OnClickStore();
    void OnClickSetting();
    void OnClickWorldRanking();
    void OnClickAchievement();

    Ref<Image> gamesServiceIcon;
};

} // namespace tw
