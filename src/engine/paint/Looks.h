#pragma once

#include "core/Enum.h"
#include "engine/base/Color.h"
#include "engine/base/Math.h"

// What the painter can be told about how a thing looks. Lengths are in canvas units.
namespace tw {

/// One colour, or a blend of two from top to bottom or from left to right.
struct Gradient {
    enum class Direction { VERTICAL, HORIZONTAL };

    Color from;
    Color to;
    Direction direction = Direction::VERTICAL;

    constexpr Gradient(Color color = {}) : from(color), to(color) {}
    constexpr Gradient(Color from, Color to, Direction direction = Direction::VERTICAL)
        : from(from), to(to), direction(direction)
    {}

    constexpr Gradient operator*(Color tint) const { return {from * tint, to * tint, direction}; }
    bool operator==(const Gradient&) const = default;
};

/// "colour", "top bottom" or "left right HORIZONTAL", or a theme name for any of these.
void ReadValue(std::string_view text, Gradient& value);

/// How much of a thing is shown.
struct Fill {
    enum class Method { NONE, HORIZONTAL, VERTICAL, RADIAL };

    Method method = Method::NONE;
    float amount = 1;
    /// From the right instead of the left, from the top instead of the bottom, anticlockwise instead of clockwise.
    bool reversed = false;
    /// Where a radial fill starts and how far a whole one goes, in degrees clockwise from the top.
    float startAngle = 0;
    float sweep = 360;
};

/// A soft copy of a panel's shape, seen only around it. With a bright colour and no offset it is a glow.
struct Shadow {
    Color color = Color::CLEAR;
    float blur = 8;
    Vec2 offset{0, 0};
};

struct PanelLook {
    Gradient color;
    /// Held to half of the shorter side, so a large one makes a pill or a disc.
    float radius = 0;
    /// The border lies inside the rectangle, over the colour.
    float borderWidth = 0;
    Color borderColor;
    Shadow shadow;
};

struct SpriteLook {
    Gradient tint;
    bool flipX = false;
    bool flipY = false;
    /// Rounds the picture's corners, as a panel's radius does.
    float radius = 0;
};

struct TextLook {
    /// A vertical blend runs over each line. A coloured span keeps its own colour and takes only the opacity.
    Gradient color;
    float outlineWidth = 0;
    Color outlineColor = Color::BLACK;
};

TW_ENUM_NAMES(Gradient::Direction, VERTICAL, HORIZONTAL)
TW_ENUM_NAMES(Fill::Method, NONE, HORIZONTAL, VERTICAL, RADIAL)

} // namespace tw
