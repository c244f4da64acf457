/*
 * Binds a widget's markup attributes and keeps its size and origin as a cache of its placement and
 * flow rules. An edit marks the widget and its ancestors stale; a read goes through EnsureLayout,
 * which refreshes from the topmost widget down, with Measure finding sizes and Place handing out
 * rectangles. Local position, scale and rotation enter only in ToParent, on top of those
 * rectangles.
 */
#include "engine/ui/Widget.h"

#include "engine/markup/Binder.h"
#include "engine/ui/Layout.h"

namespace tw {

TW_BEHAVIOUR(Widget, Node)
{
    TW_FIELDS(pivot, alpha, grey, clip, blocksTouches, touchable, opaque, keepsPicture);
    bind.Copied(&Widget::placement, &Widget::flow);
    TW_ATTRIBUTE(width, placement.length[0]);
    TW_ATTRIBUTE(height, placement.length[1]);
    TW_ATTRIBUTE(minWidth, placement.minSize.x);
    TW_ATTRIBUTE(minHeight, placement.minSize.y);
    TW_ATTRIBUTE(maxWidth, placement.maxSize.x);
    TW_ATTRIBUTE(maxHeight, placement.maxSize.y);
    TW_ATTRIBUTE(anchor, placement.anchor);
    TW_ATTRIBUTE(anchorMin, placement.area.min);
    TW_ATTRIBUTE(anchorMax, placement.area.max);
    TW_ATTRIBUTE(margin, placement.margin);
    TW_ATTRIBUTE(grow, placement.grow);
    TW_ATTRIBUTE(float, placement.floating);
    TW_ATTRIBUTE(flow, flow.kind);
    TW_ATTRIBUTE(padding, flow.padding);
    TW_ATTRIBUTE(gap, flow.gap);
    TW_ATTRIBUTE(align, flow.align);
    TW_ATTRIBUTE(justify, flow.justify);
    TW_ATTRIBUTE(cell, flow.cell);
    TW_ATTRIBUTE(columns, flow.columns);
    TW_ATTRIBUTE(rows, flow.rows);
    // A single length is both front and back of the list, so it sets width and height alike.
    bind.Attribute("size", [](Widget& widget, std::string_view text) {
        const auto lengths = ParseValue<std::vector<Length>>(text);
        if (lengths.size() != 1 && lengths.size() != 2) RefuseValue(text, "one length or two");
        widget.placement.length[0] = lengths.front();
        widget.placement.length[1] = lengths.back();
    });
    TW_HANDLERS(SetAlpha, SetTouchable);
}

TW_BEHAVIOUR(Row, Widget) {}
TW_BEHAVIOUR(Column, Widget) {}
TW_BEHAVIOUR(Grid, Widget) {}

Vec2 Widget::Size() const
{
    EnsureLayout();
    return size;
}

Rect Widget::LocalRect() const
{
    EnsureLayout();
    return PlacedRect();
}

Rect Widget::CanvasBounds() const
{
    // ToCanvas refreshes the layout and is evaluated before the argument of Bounds, so PlacedRect
    // reads a current size.
    return ToCanvas().Bounds(PlacedRect());
}

Affine Widget::ToCanvas() const
{
    EnsureLayout();
    Affine transform = ToParent();
    for (const Widget* above = ParentWidget(); above; above = above->ParentWidget())
        transform = above->ToParent() * transform;
    return transform;
}

Affine Widget::ToParent() const
{
    const Vec3 scaled = LocalScale();
    const Vec2 at = origin + AnchoredPosition();
    const Quat turn = LocalRotation();
    if (turn.w == 1) return {{scaled.x, 0}, {0, scaled.y}, at};
    return {turn * Vec3(scaled.x, 0, 0), turn * Vec3(0, scaled.y, 0), at};
}

Vec3 Widget::Origin() const
{
    EnsureLayout();
    return {origin, 0};
}

void Widget::SetSize(Vec2 value)
{
    SetWidth(value.x);
    SetHeight(value.y);
}

Placement& Widget::EditPlacement()
{
    InvalidateLayout();
    return placement;
}

Flow& Widget::EditFlow()
{
    InvalidateLayout();
    return flow;
}

Widget* Widget::ParentWidget() const
{
    return Parent() && Parent()->IsWidget() ? static_cast<Widget*>(Parent()) : nullptr;
}

Widget* Widget::ChildWidget(int index) const
{
    Node& child = Child(index);
    return child.IsWidget() ? static_cast<Widget*>(&child) : nullptr;
}

void Widget::InvalidateLayout()
{
    // The climb clears each ancestor because its size may depend on this one. It ends at an
    // inactive widget, which is placed apart from its parent's flow.
    for (Widget* widget = this; widget; widget = widget->ActiveSelf() ? widget->ParentWidget() : nullptr) {
        widget->stale = true;
        std::ranges::fill(widget->measurements, Measurement{});
    }
}

// The layout is a cache of what the rules imply, so refreshing it counts as reading.
void Widget::EnsureLayout() const
{
    Widget& self = const_cast<Widget&>(*this);
    if (const Widget* above = ParentWidget()) {
        // The parent goes first, as its placing gives an active child its rectangle; an inactive
        // one is placed here on its own, inside the parent's padding.
        above->EnsureLayout();
        if (!ActiveSelf()) Layout::PlaceFreely(self, above->flow.padding.Inside(above->PlacedRect()));
    } else if (stale) {
        self.Place({{0, 0}, self.Measure(UNLIMITED)});
    }
}

Vec2 Widget::Measure(float width)
{
    for (const Measurement& known : measurements)
        if (known.width == width) return known.size;

    const auto& [across, up] = placement.length;
    const bool fixedWidth = across.mode == Length::Mode::FIXED;
    const bool fixedHeight = up.mode == Length::Mode::FIXED;
    Vec2 wanted{across.value, up.value};
    if (!fixedWidth || !fixedHeight) {
        const Vec2 padding = flow.padding.Total();
        // Without a fixed width, an offer of 300 with a maximum of 200 and 20 of padding leaves
        // 180 for the content.
        const float inner =
            std::max(0.0f, (fixedWidth ? across.value : std::min(width, placement.maxSize.x)) - padding.x);
        const Vec2 content = glm::max(MeasureContent(inner), Layout::MeasureChildren(*this, inner)) + padding;
        wanted = {fixedWidth ? wanted.x : content.x, fixedHeight ? wanted.y : content.y};
    }
    // The limits bind fixed lengths too: a fixed 50 with a minimum of 80 becomes 80.
    wanted = glm::clamp(wanted, placement.minSize, placement.maxSize);
    // The newest result takes the first slot and pushes the previous one into the second, dropping
    // the oldest.
    measurements[1] = std::exchange(measurements[0], {width, wanted});
    return wanted;
}

void Widget::Place(const Rect& rect)
{
    const Vec2 newSize = glm::max(rect.Size(), Vec2(0));
    // With the pivot in the middle, a rectangle from 10 to 110 gives an origin of 60.
    origin = rect.min + pivot.fraction * newSize;
    // Children are placed relative to the pivot, so a move without a change of size leaves their
    // rectangles valid.
    if (!stale && newSize == size) return;
    size = newSize;
    stale = false;
    PlaceChildren(PlacedRect());
}

void Widget::PlaceChildren(const Rect& rect)
{
    Layout::PlaceChildren(*this, rect);
}

} // namespace tw
