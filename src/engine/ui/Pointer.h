#pragma once

#include "engine/base/Math.h"

namespace tw {

/// The finger, or the mouse that stands in for it, in canvas units.
struct Pointer {
    Vec2 position{0};
    Vec2 pressPosition{0};
    /// Since the previous drag event; for the wheel, its notches.
    Vec2 delta{0};
};

/// Implemented by a widget, or a behaviour on one, that takes presses. The press goes to the topmost such widget under
/// the pointer, which then hears of the release wherever it happens.
class PressListener {
public:
    virtual void OnPointerDown(const Pointer&) {}

    /// Also when a drag takes the press away, or the widget is hidden under it.
    virtual void OnPointerUp(const Pointer&) {}

    /// After the release, if that was still on the widget.
    virtual void OnPointerClick(const Pointer&) {}

protected:
    ~PressListener() = default;
};

/// The same for drags and the wheel, which go to the nearest widget above the touched one that accepts their direction.
class DragListener {
public:
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }

    /// A press landed within; it may or may not become a drag.
    virtual void OnTouched(const Pointer&) {}
    virtual void OnBeginDrag(const Pointer&) {}
    virtual void OnDrag(const Pointer&) {}
    virtual void OnEndDrag(const Pointer&) {}
    virtual void OnScroll(const Pointer&) {}

protected:
    ~DragListener() = default;
};

} // namespace tw
