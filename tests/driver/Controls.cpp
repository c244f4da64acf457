/*
 * Walks down the active part of the canvas tree and, for each widget that listens for presses,
 * keeps the first of two trial points at which a pick really comes back to that widget.
 */
#include "driver/Controls.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Pointer.h"

namespace tw {

namespace {

bool Reaches(Vec2 point, const Widget& control)
{
    if (!Rect{{0, 0}, Canvas::Extent()}.Contains(point)) return false;
    const Widget* touched = Canvas::Current()->Pick(point);
    while (touched && !touched->Get<PressListener>()) touched = touched->ParentWidget();
    return touched == &control;
}

void Collect(const Node& node, std::vector<Control>& controls)
{
    if (!node.ActiveSelf()) return;
    if (const Widget* widget = node.Get<Widget>(); widget && widget->Get<PressListener>()) {
        // The middle of a backdrop is usually covered.
        const Rect bounds = widget->CanvasBounds();
        // For bounds from (0, 0) to (200, 100) the tries are (100, 50) and then (10, 5).
        for (const Vec2& point : {bounds.Center(), Lerp(bounds.min, bounds.Center(), 0.1f)}) {
            if (!Reaches(point, *widget)) continue;
            controls.push_back({widget->Path(), point});
            break;
        }
    }
    for (int i = 0; i < node.ChildCount(); ++i) Collect(node.Child(i), controls);
}

} // namespace

std::vector<Control> ReachableControls()
{
    std::vector<Control> controls;
    Collect(*Canvas::Current(), controls);
    return controls;
}

} // namespace tw
