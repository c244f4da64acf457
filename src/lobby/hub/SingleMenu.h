#pragma once

#include "engine/scene/Node.h"
#include "ui/stack/StackedUI.h"

namespace tw {

class TweenAnimation;

/// The lobby's row of single-player buttons, which folds away behind one. It remembers how the player left it. While it
/// is unfolded, Back folds it, as its button does.
class SingleMenu : public Behaviour, public OverlayPanel {
public:
    static void Declare(Binder<SingleMenu>& bind);

    bool SingleMenuShow() const { return _bSingleMenuShow; }
    void SetSingleMenuShow(bool show);

    /// The folded row shows one dot for all of its buttons' dots.
    void UpdateDot();

    bool IsOpen() const override { return ActiveInHierarchy() && Initialized() && _bSingleMenuShow; }
    void CloseOnBack() override { OnClickSingleMenu(); }

private:
    enum SingleMenuFlag { NONE = 0, ICON = 1, BTN = 2 };

    void OnClickSingleMenu();
    void OnCreated_SingleMenuIcon() { OnCreated(*singleMenuIconTween, ICON); }
    void OnCreated_SingleMenuBtn() { OnCreated(*singleMenuBtnTween, BTN); }
    void OnCreated(TweenAnimation& tween, SingleMenuFlag flag);
    bool Initialized() const { return singleMenuFlag == (ICON | BTN); }

    Ref<TweenAnimation> singleMenuIconTween;
    Ref<TweenAnimation> singleMenuBtnTween;
    Ref<Node> singleMenuDot;
    std::vector<Ref<Node>> buttonDots;

    bool _bSingleMenuShow = false;
    int singleMenuFlag = NONE;
};

} // namespace tw
