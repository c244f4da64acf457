#pragma once

#include "engine/scene/Node.h"

#include <vector>

namespace tw {

class Text;
class Widget;

/// Dims everything but one control, points at it and says why. It follows that control wherever the layout puts it.
/// While the control is not showing neither is the page, so that it can never lock the player out.
class FocusPage : public Behaviour {
public:
    static void Declare(Binder<FocusPage>& bind);

    void Show(std::string_view captionKey);

    /// In place of `target`, for a control that has no name of its own.
    void SetTarget(Widget& widget);

private:
    void LateUpdate() override;
    void FindTarget();
    /// What the page speaks of, of that which shows.
    std::vector<Rect> Subjects() const;
    void PlaceBubble(const Rect& light);

    /// The control's path below the UI root, as for Node::Find.
    std::string target;
    /// The paths of what the page speaks of, such as the stats beside the control, between spaces; a path stands for
    /// every showing node that it names. The bubble leaves them in view where the screen has room for it.
    std::string avoid;
    /// From the control to the edge of the light, and from there to the bubble.
    float spotMargin = 0;
    float bubbleGap = 0;

    Ref<Widget> body;
    Ref<Widget> spot;
    Ref<Widget> bubble;
    Ref<Text> captionText;
    Ref<Widget> control;
};

} // namespace tw
