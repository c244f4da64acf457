#pragma once

#include "engine/markup/Event.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace tw {

/// A clipped window onto its first child, which is as long as it asks to be and moves by drag, fling and wheel.
/// The content's anchored position is the scroll position: zero at the start, y rising and x falling towards the end.
/// Code may move it at any time, even in the middle of a drag, which then goes on from there.
class ScrollView : public Widget, public DragListener {
public:
    static void Declare(Binder<ScrollView>& bind);

    enum class Axis { HORIZONTAL, VERTICAL };

    ScrollView() { SetClips(true); }

    Widget& Content() const;
    bool Vertical() const { return axis == Axis::VERTICAL; }
    void SetAxis(Axis value);

    /// How far it is scrolled from the start, and how far it can be.
    float Offset() const;
    float MaxOffset() const;

    /// Jumps there, held to the range, and stops.
    void SetOffset(float offset);

    /// The offset as a part of its range: 0 at the top or left.
    float Progress() const { return InverseLerp(0, MaxOffset(), Offset()); }
    void SetProgress(float progress) { SetOffset(progress * MaxOffset()); }

    /// Jumps so that a widget of the content is as near the middle as it can be.
    void CenterOn(const Widget& item);

    void StopMovement();

    /// While false the player cannot move it.
    void SetInteractable(bool value) { interactable = value; }

    /// Raised after the frame steps of each frame in which the content moved.
    Event<> onValueChanged;

    bool AcceptsDrag(Vec2 direction) const override;
    void OnTouched(const Pointer&) override { StopMovement(); }
    void OnBeginDrag(const Pointer&) override { dragging = true; }
    void OnDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer&) override { dragging = false; }
    void OnScroll(const Pointer& pointer) override;

private:
    void PlaceChildren(const Rect& rect) override;
    void PaintOverChildren(Painter& painter, const Rect& rect) override;
    void LateUpdate() override;
    void OnDisable() override;

    float Along(Vec2 vector) const { return Vertical() ? vector.y : -vector.x; }
    float Overshoot() const;
    void MoveBy(float distance);
    void Coast(float seconds);

    Axis axis = Axis::VERTICAL;
    bool interactable = true;
    Color barColor = Color::WHITE.WithAlpha(0.28f);

    bool dragging = false;
    float draggedThisFrame = 0;
    float velocity = 0;
    float wheelDistance = 0;
    float reportedOffset = 0;
};

TW_ENUM_NAMES(ScrollView::Axis, HORIZONTAL, VERTICAL)

} // namespace tw
