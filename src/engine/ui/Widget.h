#pragma once

#include "engine/paint/Painter.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutRules.h"

namespace tw {

/// A rectangle of the UI, in canvas units with y up. The layout gives it its size and place; its local position, scale
/// and rotation act on top of that, about its pivot, and never disturb its neighbours.
class Widget : public Node {
public:
    static void Declare(Binder<Widget>& bind);

    /// Wider than any screen: the room offered to find a widget's natural width.
    static constexpr float UNLIMITED = 1e6f;

    Widget() : Node(WidgetTag{}) {}

    /// Reading any of these brings the layout up to date first.
    Vec2 Size() const;
    Rect LocalRect() const;
    Rect CanvasBounds() const;
    Affine ToCanvas() const;

    /// A point of the canvas, measured from the pivot in the widget's own units.
    Vec2 FromCanvas(Vec2 point) const { return InverseTransformPoint({point, 0}); }

    void SetSize(Vec2 value);
    void SetWidth(float value) { EditPlacement().length[0] = {Length::Mode::FIXED, value}; }
    void SetHeight(float value) { EditPlacement().length[1] = {Length::Mode::FIXED, value}; }

    /// The local position, without its depth.
    Vec2 AnchoredPosition() const { return LocalPosition(); }
    void SetAnchoredPosition(Vec2 value) { SetLocalPosition({value, 0}); }

    const Placement& GetPlacement() const { return placement; }
    const Flow& GetFlow() const { return flow; }
    Placement& EditPlacement();
    Flow& EditFlow();

    /// The opacity of the widget and everything below it.
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { alpha = value; }

    /// Draws the widget and everything below it without colour.
    void SetGrey(bool value) { grey = value; }

    /// Whether a touch stops here although nothing listens for it.
    bool BlocksTouches() const { return blocksTouches; }
    void SetBlocksTouches(bool value) { blocksTouches = value; }

    /// False lets touches pass through the widget and everything below it.
    bool Touchable() const { return touchable; }
    void SetTouchable(bool value) { touchable = value; }

    bool Clips() const { return clip; }
    Widget* ParentWidget() const;

    /// The child, if it is a widget.
    Widget* ChildWidget(int index) const;

    /// The size that the widget asks for when it is offered that width, without its margin.
    Vec2 Measure(float width);

    /// Gives the widget its rectangle, in its parent's own units, and lays out what is below it.
    void Place(const Rect& rect);

protected:
    /// The size of what the widget itself shows, such as its text.
    virtual Vec2 MeasureContent(float) { return {}; }

    /// Lays out the children inside the widget's own rectangle.
    virtual void PlaceChildren(const Rect& rect);

    /// Adds the widget's effects to the state that it and its subtree are drawn in.
    virtual void Decorate(Painter::State&) const {}

    /// Runs for every widget that will be drawn, before any is; it may draw into targets of its own.
    virtual void Prepare(float /*pixelsPerUnit*/) {}
    virtual void Paint(Painter&, const Rect&) {}
    virtual void PaintOverChildren(Painter&, const Rect&) {}

    /// Call it when what the widget asks for may have changed.
    void InvalidateLayout();

    void SetClips(bool value) { clip = value; }

private:
    friend class Canvas;

    struct Measurement {
        float width = -1;
        Vec2 size;
    };

    Vec3 Origin() const override;
    void OnChildrenChanged() override { InvalidateLayout(); }
    void EnsureLayout() const;
    Rect PlacedRect() const { return {-pivot.fraction * size, (1.0f - pivot.fraction) * size}; }
    Affine ToParent() const;

    Placement placement;
    Flow flow;
    Spot pivot;
    float alpha = 1;
    bool grey = false;
    bool clip = false;
    bool blocksTouches = false;
    bool touchable = true;
    /// Promises to cover the whole canvas, so that nothing behind it needs drawing.
    bool opaque = false;
    /// Says that the widget and what is below it change seldom, so that their picture is worth keeping between frames.
    bool keepsPicture = false;

    Vec2 size{0};
    Vec2 origin{0};
    bool stale = true;
    /// A row measures a child twice, unlimited and then at its share.
    Measurement measurements[2];
};

/// Its children side by side, from the left.
class Row : public Widget {
public:
    static void Declare(Binder<Row>& bind);

    Row() { EditFlow().kind = Flow::Kind::ROW; }
};

/// Its children one under the other.
class Column : public Widget {
public:
    static void Declare(Binder<Column>& bind);

    Column() { EditFlow().kind = Flow::Kind::COLUMN; }
};

/// Its children in equal cells, from the top left.
class Grid : public Widget {
public:
    static void Declare(Binder<Grid>& bind);

    Grid() { EditFlow().kind = Flow::Kind::GRID; }
};

} // namespace tw
