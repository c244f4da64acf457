/*
 * Follows one gesture at a time from press to release and tells widgets and their behaviours about
 * it. A press picks the touched widget, and from there the search climbs the parents for one that
 * takes presses and, once the pointer has wandered far enough, for one that takes drags. A drag
 * that begins on another widget ends the press, so no click follows. Press, Release and a call
 * from outside all end a gesture through Cancel.
 */
#include "engine/ui/PointerRouter.h"

#include "core/Faults.h"
#include "engine/ui/Canvas.h"

namespace tw {

namespace {

/// How far a press may wander, in canvas units, and still be a tap.
constexpr float DRAG_THRESHOLD = 10;

Widget* Pick(Vec2 position)
{
    return Canvas::Current() ? Canvas::Current()->Pick(position) : nullptr;
}

/// The widget itself and its enabled behaviours, where they are listeners of that kind.
template <class Listener>
std::vector<Listener*> ListenersOf(Widget* widget)
{
    std::vector<Listener*> listeners;
    if (!widget) return listeners;
    if (auto* itself = dynamic_cast<Listener*>(widget)) listeners.push_back(itself);
    for (Behaviour* behaviour : widget->Behaviours()) {
        auto* listener = dynamic_cast<Listener*>(behaviour);
        if (listener && behaviour->Enabled()) listeners.push_back(listener);
    }
    return listeners;
}

template <class Listener>
void Tell(const Ref<Widget>& widget, void (Listener::*event)(const Pointer&), const Pointer& pointer)
{
    for (Listener* listener : ListenersOf<Listener>(widget.Get())) Guarded([&] { (listener->*event)(pointer); });
}

// Climbs to the nearest widget that hears presses, so touching a child without listeners presses
// its parent. Null if there is none.
Widget* PressTarget(Widget* touched)
{
    while (touched && ListenersOf<PressListener>(touched).empty()) touched = touched->ParentWidget();
    return touched;
}

Widget* DragTarget(Widget* touched, Vec2 direction)
{
    for (; touched; touched = touched->ParentWidget()) {
        const auto listeners = ListenersOf<DragListener>(touched);
        // Only the first listener is asked, which is the widget itself if it is one, but Tell then
        // reaches them all.
        if (!listeners.empty() && listeners.front()->AcceptsDrag(direction)) break;
    }
    return touched;
}

} // namespace

void PointerRouter::Press(Vec2 position)
{
    // A gesture still open gets its up and end events before its state is overwritten.
    Cancel();
    pointer = {position, position};
    held = true;
    touched = Pick(position);
    touchedAWidget = bool(touched);
    for (Widget* above = touched.Get(); above; above = above->ParentWidget())
        Tell(above, &DragListener::OnTouched, pointer);
    pressed = PressTarget(touched.Get());
    Tell(pressed, &PressListener::OnPointerDown, pointer);
}

void PointerRouter::Move(Vec2 position)
{
    pointer.delta = position - pointer.position;
    pointer.position = position;
    // The position is kept up to date even when nothing is held, since Position() reports it.
    if (!held || pointer.delta == Vec2(0)) return;
    if (!dragged) TryToBeginDrag();
    if (dragged && dragged->ActiveInHierarchy()) Tell(dragged, &DragListener::OnDrag, pointer);
}

void PointerRouter::TryToBeginDrag()
{
    const Vec2 travel = pointer.position - pointer.pressPosition;
    if (glm::length(travel) < DRAG_THRESHOLD || !touched || !touched->ActiveInHierarchy()) return;
    dragged = DragTarget(touched.Get(), travel);
    if (!dragged) return;
    // A widget that takes both keeps its press while it is dragged, and can still be clicked.
    if (dragged != pressed) Tell(std::exchange(pressed, nullptr), &PressListener::OnPointerUp, pointer);
    // The way to the threshold is not made up for: after two moves of 6 units the drag begins at
    // 12, and the first OnDrag carries only the last 6.
    Tell(dragged, &DragListener::OnBeginDrag, pointer);
}

void PointerRouter::Release(Vec2 position)
{
    Move(position);
    // The last move may have begun a drag and dropped the press, so this follows it. It must also
    // precede Cancel, which clears both `held` and `pressed`.
    const Ref<Widget> clicked = held && pressed.Get() == PressTarget(Pick(position)) ? pressed : nullptr;
    Cancel();
    // Asked only now, because a listener may have hidden the widget in OnPointerUp.
    if (clicked && clicked->ActiveInHierarchy()) Tell(clicked, &PressListener::OnPointerClick, pointer);
}

void PointerRouter::Cancel()
{
    held = false;
    Tell(std::exchange(pressed, nullptr), &PressListener::OnPointerUp, pointer);
    Tell(std::exchange(dragged, nullptr), &DragListener::OnEndDrag, pointer);
}

void PointerRouter::Scroll(Vec2 position, Vec2 notches)
{
    // The direction is zero, so a listener that compares the axes, as ScrollView does, accepts the
    // wheel whichever way it turns.
    Tell(DragTarget(Pick(position), {}), &DragListener::OnScroll, {position, position, notches});
}

} // namespace tw
