#pragma once

#include "engine/paint/Atlas.h"
#include "engine/paint/Batcher.h"
#include "engine/paint/Painter.h"

namespace tw {

/// Turns rectangles into the batcher's quads: coloured, transformed, and cut to the clip and to a radial fill. Cutting
/// them here, and not on the graphics side, lets things under different clips share a draw call.
class Brush {
public:
    /// How a draw may read its texture.
    enum class Reading {
        /// Filtered always, as for a texture whose size is not known before it is made.
        FILTERED,
        /// The nearest texel wherever that is what filtering would give.
        EXACT,
        /// The nearest texel always, for a part of a picture that has one colour.
        UNIFORM,
    };

    explicit Brush(Batcher& batcher) : batcher(batcher) {}

    void Begin(glm::ivec2 pixelSize, Vec2 canvasSize);
    void SetState(const Painter::State& state);

    /// Colours what follows by a gradient that runs across `span`.
    void SetColor(const Gradient& gradient, const Rect& span);

    /// Cuts what follows to the sector of a radial fill around `centre`; any other fill ends that.
    void SetSector(const Fill& fill = {}, Vec2 centre = {});

    void Draw(const Rect& rect, Texture* texture, const Rect& uv, Reading reading = Reading::EXACT);

    /// Draws the colour alone, most of a large rectangle without reading any texture.
    void DrawPlain(const Rect& rect, const Stamp& white);

    bool Shows(const Rect& rect) const;

    /// Whether rectangles stay upright and unmirrored.
    bool Upright() const { return upright; }

    /// Whether they also keep their size, so that they can be laid on whole pixels.
    bool AtRest() const { return atRest; }

    /// The point moved to the nearest corner of a pixel, when at rest.
    Vec2 Snap(Vec2 point) const;

    /// The pixels to a unit of the canvas.
    float Density() const { return density.y; }

    /// The pixels to a unit at which pictures should be rasterised. It follows the transform in coarse steps, so
    /// that something that grows is not rasterised anew in every frame.
    float Resolution() const { return resolution; }

    /// The same for glyphs, which may be blown up a little further first.
    float TextResolution() const { return textResolution; }

private:
    /// The points p with dot(p, normal) >= distance.
    struct HalfPlane {
        Vec2 normal;
        float distance;
    };

    /// At most half a turn, and so convex.
    using Wedge = std::array<HalfPlane, 2>;

    class Polygon;

    glm::u8vec4 ColorAt(Vec2 point) const;
    void DrawUpright(Batcher::Kind kind, const Rect& pixels, const Rect& shown, const Rect& uv,
                     Reading reading = Reading::FILTERED);
    void DrawPolygon(Polygon polygon, Texture* texture, Reading reading);

    Batcher& batcher;
    Rect target;
    Vec2 density{1};

    Affine toPixels;
    Rect clip;
    float alpha = 1;
    float resolution = 1;
    float textResolution = 1;
    bool grey = false;
    bool additive = false;
    bool upright = true;
    bool atRest = true;

    /// Premultiplied, from 0 to 255. The share of the change at a pixel p is dot(p, slope) + intercept.
    Vec4 startColor;
    Vec4 colorChange;
    glm::u8vec4 flatColor;
    bool flat = true;
    Vec2 slope;
    float intercept = 0;

    std::vector<Wedge> wedges;
};

} // namespace tw
