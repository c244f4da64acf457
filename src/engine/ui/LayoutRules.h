#pragma once

#include "core/Enum.h"
#include "engine/base/Math.h"

#include <optional>

// What a widget says about its own place and about its children's. Lengths are in canvas units.
namespace tw {

/// Room on the four sides, written "all", "vertical horizontal" or "top right bottom left".
struct Insets {
    float top = 0;
    float right = 0;
    float bottom = 0;
    float left = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(const Rect& rect) const { return {rect.min + Vec2(left, bottom), rect.max - Vec2(right, top)}; }
};

/// A width or a height, written as a number, "fit" (the content's) or "fill" (all the room there is).
struct Length {
    enum class Mode { AUTO, FIXED, FIT, FILL };

    Mode mode = Mode::AUTO;
    float value = 0;
};

/// A point of a rectangle in fractions of it, written "top", "bottomLeft", "center" and so on, or "x y".
struct Spot {
    Vec2 fraction{0.5f};
};

/// Where a widget stands in its parent.
struct Placement {
    /// By axis: 0 is x, 1 is y. AUTO fills, unless the widget is anchored or runs along a row or column.
    Length length[2];
    Vec2 minSize{0};
    Vec2 maxSize{1e6f};
    std::optional<Spot> anchor;
    /// The part of the parent that the widget is placed in.
    Rect area{{0, 0}, {1, 1}};
    Insets margin;
    /// Its share of what is left over along a row or column.
    float grow = 0;
    /// Placed freely even in a row, column or grid, and of no account to the parent's size or padding.
    bool floating = false;
};

/// How a widget places its children. Hidden children take no room.
struct Flow {
    enum class Kind { FREE, ROW, COLUMN, GRID };
    enum class Align { STRETCH, START, CENTER, END, BETWEEN };

    Kind kind = Kind::FREE;
    Insets padding;
    Vec2 gap{0};
    /// Across a row or column, and along it. The start is the left or the top.
    Align align = Align::STRETCH;
    Align justify = Align::START;

    /// A grid's cell; a side of 0 shares out the room. With `rows` it fills column by column; with neither count it
    /// takes as many columns as fit.
    Vec2 cell{0};
    int columns = 0;
    int rows = 0;
};

TW_ENUM_NAMES(Flow::Kind, FREE, ROW, COLUMN, GRID)
TW_ENUM_NAMES(Flow::Align, STRETCH, START, CENTER, END, BETWEEN)

void ReadValue(std::string_view text, Insets& value);
void ReadValue(std::string_view text, Length& value);
void ReadValue(std::string_view text, Spot& value);

} // namespace tw
