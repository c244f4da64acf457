/*
 * Scrolls the first child by changing its anchored position, with MoveBy as the one place that
 * does so. Drag events move the content at once and add up their distance; wheel events only add
 * to a distance still to go. LateUpdate then runs once a frame: it turns the dragged distance into
 * a velocity, or lets the content coast and spring back, and reports any change of offset. Offsets
 * grow towards the end on both axes, and Along and MoveBy hide the difference in sign.
 */
#include "engine/ui/ScrollView.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Layout.h"

namespace tw {

namespace {

constexpr float WHEEL_STEP = 110;

/// The part of a drag that still moves the content beyond its ends.
constexpr float RESISTANCE = 0.35f;

// Rates of exponential decay, per second.
constexpr float FRICTION = 2.6f;
constexpr float BRAKE_BEYOND_END = 30;
constexpr float SPRING = 14;
constexpr float WHEEL_EASING = 18;
constexpr float VELOCITY_SMOOTHING = 25;

/// The part that goes in that time at that rate.
float Decay(float rate, float seconds)
{
    // Two half steps leave exactly what one whole step leaves, so the motion does not depend on
    // the frame rate.
    return 1 - std::exp(-rate * seconds);
}

} // namespace

TW_BEHAVIOUR(ScrollView, Widget)
{
    TW_FIELDS(axis, interactable, barColor, onValueChanged);
    TW_HANDLERS(SetProgress);
}

Widget& ScrollView::Content() const
{
    Widget* content = ChildCount() > 0 ? ChildWidget(0) : nullptr;
    if (!content) throw std::logic_error(Path() + " is a scroll view without content");
    return *content;
}

void ScrollView::SetAxis(Axis value)
{
    axis = value;
    InvalidateLayout();
}

void ScrollView::PlaceChildren(const Rect& rect)
{
    const Rect window = GetFlow().padding.Inside(rect);
    Rect room = window;
    // The content starts at the top or left of the window and reaches past the far side if it
    // needs to, but is never shorter than the window.
    if (Vertical())
        room.min.y = std::min(room.min.y, room.max.y - Content().Measure(room.Size().x).y);
    else
        room.max.x = std::max(room.max.x, room.min.x + Content().Measure(UNLIMITED).x);

    // A grid that shared out spare room would stretch its cells while it has few of them.
    if (Vertical() && Content().GetFlow().kind == Flow::Kind::GRID)
        room.min.y = room.max.y - Content().Measure(room.Size().x).y;
    Content().Place(room);

    // Further children are overlays: they are placed in the window and do not scroll.
    for (int i = 1; i < ChildCount(); ++i)
        if (Widget* overlay = ChildWidget(i)) Layout::PlaceFreely(*overlay, window);
}

float ScrollView::Offset() const
{
    return Along(Content().AnchoredPosition());
}

float ScrollView::MaxOffset() const
{
    // Content of 800 with 20 of padding in a view of 320 can scroll by 500.
    const Vec2 excess = Content().Size() + GetFlow().padding.Total() - Size();
    return std::max(0.0f, Vertical() ? excess.y : excess.x);
}

void ScrollView::SetOffset(float offset)
{
    StopMovement();
    MoveBy(std::clamp(offset, 0.0f, MaxOffset()) - Offset());
}

void ScrollView::CenterOn(const Widget& item)
{
    // An item 150 below the middle of a vertical view adds 150 to the offset, and SetOffset holds
    // the sum to the range.
    SetOffset(Offset() + Along(LocalRect().Center() - FromCanvas(item.CanvasBounds().Center())));
}

void ScrollView::StopMovement()
{
    velocity = 0;
    wheelDistance = 0;
}

void ScrollView::MoveBy(float distance)
{
    Content().SetAnchoredPosition(Content().AnchoredPosition() + (Vertical() ? Vec2(0, distance) : Vec2(-distance, 0)));
}

float ScrollView::Overshoot() const
{
    // Signed: -30 is 30 before the start, 30 is 30 past the end, and 0 is anywhere within the
    // range.
    return Offset() - std::clamp(Offset(), 0.0f, MaxOffset());
}

bool ScrollView::AcceptsDrag(Vec2 direction) const
{
    const Vec2 size = glm::abs(direction);
    // A slanting drag is accepted up to twice as far across as along: a vertical view takes (10,
    // 6) but leaves (10, 4) to a widget above it.
    return interactable && (Vertical() ? size.y >= size.x / 2 : size.x >= size.y / 2);
}

void ScrollView::OnDrag(const Pointer& pointer)
{
    // The difference of two converted points gives the movement in the view's own units.
    const Vec2 moved = FromCanvas(pointer.position) - FromCanvas(pointer.position - pointer.delta);
    const float distance = Along(moved) * (Overshoot() == 0 ? 1 : RESISTANCE);
    MoveBy(distance);
    draggedThisFrame += distance;
}

void ScrollView::OnScroll(const Pointer& pointer)
{
    velocity = 0;
    // Notches add up, so quick turns carry further. A positive y leads back towards the start.
    wheelDistance += (pointer.delta.x - pointer.delta.y) * WHEEL_STEP;
}

void ScrollView::LateUpdate()
{
    const float seconds = Time::UnscaledDeltaTime();
    // Leaves before the division below, and before draggedThisFrame is emptied, so its distance
    // waits for the next frame.
    if (seconds <= 0) return;
    const float dragged = std::exchange(draggedThisFrame, 0);
    // A drag that ended within this frame still counts its last distance. A finger held still
    // feeds in zeros, so the velocity fades and letting go does not fling.
    if (dragging || dragged != 0)
        velocity = Lerp(velocity, dragged / seconds, Decay(VELOCITY_SMOOTHING, seconds));
    else
        Coast(seconds);

    // Compares offsets rather than events, so moves made by code are reported too.
    if (std::exchange(reportedOffset, Offset()) != Offset()) onValueChanged();
}

void ScrollView::Coast(float seconds)
{
    constexpr float REST_SPEED = 6;
    constexpr float REST_DISTANCE = 0.25f;

    if (wheelDistance != 0) {
        // Decay alone would never arrive, so the last unit is taken whole. At 60 frames a second a
        // notch of 110 starts with a step of about 28.5.
        const float step = wheelDistance * (std::abs(wheelDistance) < 1 ? 1 : Decay(WHEEL_EASING, seconds));
        wheelDistance -= step;
        MoveBy(step);
        // The wheel stops dead at the ends, where a fling may run over and spring back.
        MoveBy(-Overshoot());
    }

    MoveBy(velocity * seconds);
    // Measured once, after the move, so that the brake and the spring act on the same overshoot.
    // At 60 frames a second an overshoot of 40 is pulled back by about 8.3.
    const float overshoot = Overshoot();
    velocity *= 1 - Decay(overshoot == 0 ? FRICTION : BRAKE_BEYOND_END, seconds);
    if (std::abs(velocity) < REST_SPEED) velocity = 0;
    MoveBy(-overshoot * (std::abs(overshoot) < REST_DISTANCE ? 1 : Decay(SPRING, seconds)));
}

void ScrollView::OnDisable()
{
    dragging = false;
    StopMovement();
}

void ScrollView::PaintOverChildren(Painter& painter, const Rect& rect)
{
    constexpr float THICKNESS = 4;
    constexpr float SHORTEST = 32;

    const float range = MaxOffset();
    if (range < 1 || barColor.a == 0) return;
    const float track = Vertical() ? rect.Size().y : rect.Size().x;
    // The bar is to its track as the window is to the content: a track of 300 with 900 left to
    // scroll gives 300 * 300 / 1200 = 75.
    const float length = std::max(SHORTEST, track * track / (track + range));
    const float start = (track - length) * Progress();
    // The vertical bar is measured down from the top, since y rises.
    const Vec2 corner =
        Vertical() ? Vec2(rect.max.x - THICKNESS, rect.max.y - start - length) : Vec2(rect.min.x + start, rect.min.y);
    const Vec2 extent = Vertical() ? Vec2(THICKNESS, length) : Vec2(length, THICKNESS);
    painter.DrawPanel({corner, corner + extent}, {.color = barColor, .radius = THICKNESS});
}

} // namespace tw
