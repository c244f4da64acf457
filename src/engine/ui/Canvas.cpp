/*
 * Finds what a touch hits and draws the widget tree, both by recursion from the canvas down. Pick,
 * PrepareToDraw and Gather each bring the layout up to date first. Drawing goes parent first with
 * later children on top, so picking and the search for a covering widget go through the children
 * backwards. Transform, alpha, grey and clip pass down in a painter state that is copied for each
 * widget.
 */
#include "engine/ui/Canvas.h"

#include "core/Shutdown.h"
#include "engine/markup/Binder.h"
#include "engine/ui/Pointer.h"

namespace tw {

namespace {

Ref<Canvas> current;
glm::ivec2 screenSize = Canvas::DESIGN_SIZE;
const ResetOnShutdown reset{current, screenSize};

/// How far children, shadows and badges may reach out of a widget that is skipped for lying outside a clip.
constexpr float OVERHANG = 48;

bool IsDrawn(const Widget* widget)
{
    return widget && widget->ActiveSelf() && widget->Alpha() > 0;
}

} // namespace

TW_BEHAVIOUR(Canvas, Widget) {}

Canvas* Canvas::Current()
{
    return current.Get();
}

void Canvas::SetScreenSize(glm::ivec2 pixels)
{
    // At least one pixel each way keeps PixelsPerUnit above 0, and Extent divides by it.
    screenSize = glm::max(pixels, 1);
    if (current) current->SetSize(Extent());
}

glm::ivec2 Canvas::ScreenSize()
{
    return screenSize;
}

float Canvas::PixelsPerUnit()
{
    // The smaller ratio wins: 1600x720 pixels give 1.25 and 1, so a unit is one pixel and the
    // canvas is 1600 units wide.
    const Vec2 ratio = Vec2(screenSize) / DESIGN_SIZE;
    return std::min(ratio.x, ratio.y);
}

void Canvas::Awake()
{
    current = this;
    SetSize(Extent());
}

Widget* Canvas::Pick(Vec2 point)
{
    EnsureLayout();
    return PickWithin(*this, point);
}

Widget* Canvas::PickWithin(Widget& widget, Vec2 pointInParent)
{
    if (!widget.ActiveSelf() || !widget.touchable) return nullptr;

    const Affine transform = widget.ToParent();
    const glm::mat2 axes(transform.x, transform.y);
    // An axis scaled to 0 has no inverse, and leaves nothing of the widget to touch.
    if (glm::determinant(axes) == 0) return nullptr;
    const Vec2 point = glm::inverse(axes) * (pointInParent - transform.origin);
    const bool inside = !widget.PlacedRect().Empty() && widget.PlacedRect().Contains(point);
    // Without a clip the children are still tried, as they may reach outside their parent.
    if (widget.clip && !inside) return nullptr;

    for (int i = widget.ChildCount() - 1; i >= 0; --i) {
        Widget* child = widget.ChildWidget(i);
        if (Widget* found = child ? PickWithin(*child, point) : nullptr) return found;
    }
    const bool stops = inside && (widget.blocksTouches || widget.Get<PressListener>() || widget.Get<DragListener>());
    return stops ? &widget : nullptr;
}

Widget* Canvas::LastOpaque(Widget& widget)
{
    if (!widget.ActiveSelf() || widget.alpha < 1) return nullptr;
    for (int i = widget.ChildCount() - 1; i >= 0; --i) {
        Widget* child = widget.ChildWidget(i);
        if (Widget* found = child ? LastOpaque(*child) : nullptr) return found;
    }
    return widget.opaque ? &widget : nullptr;
}

void Canvas::PrepareToDraw()
{
    EnsureLayout();
    PrepareTree(*this);
}

void Canvas::PrepareTree(Widget& widget)
{
    Guarded([&] { widget.Prepare(PixelsPerUnit()); });
    for (int i = 0; i < widget.ChildCount(); ++i)
        if (Widget* child = widget.ChildWidget(i); IsDrawn(child)) PrepareTree(*child);
}

void Canvas::Draw(Painter& painter)
{
    Gather(painter);
    painter.End();
}

void Canvas::Gather(Painter& painter)
{
    EnsureLayout();
    cover = LastOpaque(*this);
    painter.Begin(screenSize, Extent());
    DrawTree(*this, painter, {});
}

void Canvas::DrawTree(Widget& widget, Painter& painter, Painter::State state)
{
    const Rect rect = widget.PlacedRect();
    state.transform = state.transform * widget.ToParent();
    if (state.clip && !rect.Empty() && state.transform.Bounds(rect).Grown(OVERHANG).Intersection(*state.clip).Empty())
        return;

    state.alpha *= widget.alpha;
    state.grey |= widget.grey;
    // Unlike alpha and grey, additive is not inherited; Decorate sets it anew where a graphic
    // wants it.
    state.additive = false;
    widget.Decorate(state);
    if (widget.clip) {
        const Rect bounds = state.transform.Bounds(rect);
        state.clip = state.clip ? bounds.Intersection(*state.clip) : bounds;
    }

    // Nothing is painted until the walk reaches the covering widget, though the state is still
    // worked out on the way.
    if (cover == &widget) cover = nullptr;
    // A part that is hidden is not kept, so that its picture goes soon.
    const bool kept = widget.keepsPicture && !cover;
    if (kept) painter.BeginKept(&widget);
    if (!cover) {
        painter.SetState(state);
        widget.Paint(painter, rect);
    }
    for (int i = 0; i < widget.ChildCount(); ++i)
        if (Widget* child = widget.ChildWidget(i); IsDrawn(child)) DrawTree(*child, painter, state);
    // Asked again after the children: if the cover was among them, this widget skipped Paint but
    // still paints over them.
    if (!cover && widget.ChildCount() > 0) {
        painter.SetState(state);
        widget.PaintOverChildren(painter, rect);
    }
    if (kept) painter.EndKept();
}

} // namespace tw
