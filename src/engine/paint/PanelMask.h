#pragma once

#include "engine/paint/Brush.h"

namespace tw {

/// How much of the pixel at `point`, measured from the centre, a rounded rectangle covers.
float RoundedCoverage(Vec2 point, Vec2 halfSize, float radius);

/// One layer of a panel (its body, its border or its shadow) as a small white picture whose middle row and column
/// stretch to any size. Lengths are in pixels.
class PanelMask {
public:
    static PanelMask Body(int radius);
    static PanelMask Border(int radius, float width);
    static PanelMask Shade(int radius, float blur, Vec2 offset);

    /// Draws the layer for a panel in that rectangle, in the brush's colour.
    void Draw(const Rect& rect, Brush& brush, Atlas& atlas) const;

private:
    enum class Layer { BODY, BORDER, SHADE };

    PanelMask(Layer layer, int radius) : layer(layer), radius(radius), corner(radius), depth(radius) {}

    const Stamp& StampIn(Atlas& atlas) const;
    /// Of a pixel, from its distance to the panel's shape and that of the point the shade is moved from.
    float Coverage(float distance, float shifted) const;

    Layer layer;
    int radius;
    /// The border's width or the shadow's blur.
    float width = 0;
    glm::ivec2 offset;
    /// How far the picture reaches outwards from the panel's edge, inwards at a corner, and inwards along a side.
    int margin = 1;
    int corner;
    int depth;
};

} // namespace tw
