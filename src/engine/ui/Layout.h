#pragma once

#include "engine/ui/Widget.h"

/// The arithmetic of the four flows.
namespace tw::Layout {

/// The room that the parent's children ask for when they are offered that width.
Vec2 MeasureChildren(const Widget& parent, float width);

/// `rect` is the parent's own, before its padding.
void PlaceChildren(const Widget& parent, const Rect& rect);

/// Places one widget by its own anchor, lengths and margin.
void PlaceFreely(Widget& widget, const Rect& room);

} // namespace tw::Layout
