#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace tw {

/// Turns the pointer's downs, moves and ups into the presses, clicks and drags of widgets.
class PointerRouter {
public:
    void Press(Vec2 position);
    void Move(Vec2 position);
    void Release(Vec2 position);
    void Scroll(Vec2 position, Vec2 notches);

    /// Ends the gesture without a click.
    void Cancel();

    Vec2 Position() const { return pointer.position; }
    bool Held() const { return held; }
    bool TouchedAWidget() const { return touchedAWidget; }

private:
    void TryToBeginDrag();

    Pointer pointer;
    Ref<Widget> touched;
    Ref<Widget> pressed;
    Ref<Widget> dragged;
    bool held = false;
    bool touchedAWidget = false;
};

} // namespace tw
