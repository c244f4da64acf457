/*
 * Turns canvas rectangles into coloured quads in pixels and hands them to the batcher. Begin fixes
 * the target and its density, SetState derives the transform, clip and opacity from them, and
 * SetColor and SetSector build on that transform, so they must follow in that order and be called
 * again once the state changes. A draw then goes one of two ways: an upright rectangle without
 * wedges is cut by plain intersection, while a turned, mirrored or radial one becomes a polygon
 * that half-planes cut and that is split into quads.
 */
#include "engine/paint/Brush.h"

namespace tw {

namespace {
constexpr float EPSILON = 1e-4f;
constexpr float HALF_TURN = 180;

/// A picture may be magnified this much before a finer one is made.
constexpr float ALLOWED_MAGNIFICATION = 1.2f;
/// Text may be blown up further before its glyphs are made anew: the numbers that pop up by 1.4 for a few frames
/// would have theirs made at twice the size each time, which took the fight's frames longer than drawing them.
constexpr float ALLOWED_TEXT_MAGNIFICATION = 1.41f;
constexpr float LEAST_ZOOM = 0.5f;
constexpr float GREATEST_ZOOM = 4;

/// In pixels. A smaller area is not worth a draw call of its own.
constexpr float LEAST_PLAIN_AREA = 64 * 64;

Vec2 ClockDirection(float degrees)
{
    return {std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees))};
}

Vec2 Round(Vec2 v)
{
    // Halves go up on both sides of zero, 2.5 to 3 and -2.5 to -2, so points a whole number of
    // pixels apart stay so.
    return glm::floor(v + 0.5f);
}

glm::u8vec4 ToBytes(Vec4 color)
{
    // The conversion drops the fraction, so adding a half rounds. Components must lie from 0 to
    // 255; 255.5 still gives 255.
    return color + 0.5f;
}

/// Whether the centre of every pixel in `shown` falls on the centre of a texel: one texel a pixel, or one row or
/// column of texels stretched along. `from` is the texture coordinate at the corner of `shown`, `step` its change over
/// a pixel.
bool OnTexelCentres(const Texture& texture, const Rect& shown, Vec2 from, Vec2 step)
{
    // A pixel this far off a texel's centre, in texels, takes less than a level of its neighbour.
    constexpr float OFF_CENTRE = 1.0f / 256;
    const Vec2 texels(texture.Width(), texture.Height());
    for (int axis = 0; axis < 2; ++axis) {
        const float perPixel = std::abs(step[axis]) * texels[axis];
        // The error adds up along the side, so the scale's distance from 1, or from 0 for a
        // stretched texel, is multiplied by the pixels covered: 1.001 texels a pixel drifts by 0.1
        // over 100 pixels and fails.
        if (std::min(std::abs(perPixel - 1), perPixel) * shown.Size()[axis] > OFF_CENTRE) return false;
        // The first pixel centre at or after the edge, 10.5 for an edge at 10.3.
        const float firstCentre = std::ceil(shown.min[axis] - 0.5f) + 0.5f;
        const float texel = (from[axis] + (firstCentre - shown.min[axis]) * step[axis]) * texels[axis];
        if (std::abs(texel - std::floor(texel) - 0.5f) > OFF_CENTRE) return false;
    }
    return true;
}
} // namespace

/// A convex polygon in pixels: a quad, less what a wedge and the clip have cut off.
class Brush::Polygon {
public:
    struct Point {
        Vec2 position;
        Vec2 uv;
    };

    void Add(const Point& point)
    {
        if (count < points.size()) points[count++] = point;
    }

    // Walks the edges and keeps the corners on the inner side, adding a point wherever an edge
    // crosses the plane. A polygon wholly outside ends up without points.
    void Cut(const HalfPlane& plane)
    {
        const auto depth = [&](const Point& point) { return glm::dot(point.position, plane.normal) - plane.distance; };
        if (std::ranges::all_of(Points(), [&](const Point& point) { return depth(point) >= 0; })) return;
        Polygon inside;
        for (size_t i = 0; i < count; ++i) {
            const Point& a = points[i];
            const Point& b = points[(i + 1) % count];
            if (depth(a) >= 0) inside.Add(a);
            if ((depth(a) >= 0) == (depth(b) >= 0)) continue;
            // The depths have opposite signs here, so the divisor is never zero. Depths of 3 and
            // -1 give 0.75, three quarters of the way to b.
            const float t = depth(a) / (depth(a) - depth(b));
            inside.Add({Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t)});
        }
        *this = inside;
    }

    std::span<const Point> Points() const { return {points.data(), count}; }

private:
    // Cutting a convex polygon adds at most one corner, so four corners, two sides of a wedge and
    // four sides of the clip need ten places. A further kind of cut would need more, since Add
    // drops what does not fit.
    std::array<Point, 10> points;
    size_t count = 0;
};

void Brush::Begin(glm::ivec2 pixelSize, Vec2 canvasSize)
{
    target = {{0, 0}, pixelSize};
    density = Vec2(pixelSize) / canvasSize;
}

void Brush::SetState(const Painter::State& state)
{
    const Affine& transform = state.transform;
    toPixels = {transform.x * density, transform.y * density, transform.origin * density};
    // The clip is scaled by the density alone, as the transform does not apply to it. Rounding
    // puts its edges between whole pixels.
    clip =
        state.clip ? target.Intersection({Round(state.clip->min * density), Round(state.clip->max * density)}) : target;
    alpha = Clamp01(state.alpha);
    grey = state.grey;
    additive = state.additive;
    upright = std::abs(transform.x.y) < EPSILON && std::abs(transform.y.x) < EPSILON && transform.x.x > 0 &&
              transform.y.y > 0;
    atRest = upright && std::abs(transform.x.x - 1) < EPSILON && std::abs(transform.y.y - 1) < EPSILON;

    resolution = textResolution = Density();
    if (atRest) return;
    const float zoom = std::max(glm::length(transform.x), glm::length(transform.y));
    // Rounds the zoom up to a power of two once it passes the allowance: with 1.2 allowed, a zoom
    // of 1.2 stays at 1 and 1.5 goes to 2. A zoom of 0 is caught by the lower bound.
    const auto stepped = [&](float allowed) {
        return Density() * std::clamp(std::exp2(std::ceil(std::log2(zoom / allowed))), LEAST_ZOOM, GREATEST_ZOOM);
    };
    resolution = stepped(ALLOWED_MAGNIFICATION);
    // Shrunk text keeps to the stricter limit. At a zoom of 0.7 the looser one would pick half
    // size and blow the glyphs up by 1.4.
    textResolution = zoom > 1 ? stepped(ALLOWED_TEXT_MAGNIFICATION) : resolution;
}

void Brush::SetColor(const Gradient& gradient, const Rect& span)
{
    const auto prepare = [&](Color color) {
        if (grey) color = color.Grey();
        const float opacity = Clamp01(color.a) * alpha;
        const Vec3 light = glm::clamp(Vec3(color.r, color.g, color.b), 0.0f, 1.0f) * opacity;
        // Under premultiplied blending, an alpha of zero adds the light without dimming what lies
        // beneath.
        return Vec4(light, additive ? 0 : opacity) * float(UINT8_MAX);
    };
    startColor = prepare(gradient.from);
    flatColor = ToBytes(startColor);
    flat = gradient.from == gradient.to;
    colorChange = flat ? Vec4(0) : prepare(gradient.to) - startColor;
    if (flat) return;

    const bool vertical = gradient.direction == Gradient::Direction::VERTICAL;
    // Colour is constant along this axis of the span. Measuring at right angles to its transformed
    // direction keeps the bands parallel to the span's edge even when the transform skews it.
    const Vec2 level = vertical ? toPixels.x : toPixels.y;
    const Vec2 across{-level.y, level.x};
    const Vec2 start = toPixels.Apply({span.min.x, span.max.y});
    const float length = glm::dot(toPixels.Apply({span.max.x, span.min.y}) - start, across);
    // Scaled so that the share is 0 at the start and 1 at the opposite corner. A vertical span
    // from y 0 to 20, untransformed, gets a slope of -1/20 and an intercept of 1. A span without
    // length keeps the start colour.
    slope = length != 0 ? across / length : Vec2(0);
    intercept = -glm::dot(start, slope);
}

void Brush::SetSector(const Fill& fill, Vec2 centre)
{
    wedges.clear();
    const float sweep = Clamp01(fill.amount) * std::min(fill.sweep, 2 * HALF_TURN);
    if (fill.method != Fill::Method::RADIAL || sweep >= 2 * HALF_TURN) return;

    // A mirroring transform swaps the two sides of each ray, so the normals must be turned about
    // or the wrong part would be kept.
    const float handedness = toPixels.x.x * toPixels.y.y < toPixels.x.y * toPixels.y.x ? -1 : 1;
    const auto sideOf = [&](float degrees, float side) {
        const Vec2 ray = toPixels.Apply(ClockDirection(degrees)) - toPixels.origin;
        const Vec2 normal = Vec2(ray.y, -ray.x) * side * handedness;
        return HalfPlane{normal, glm::dot(toPixels.Apply(centre), normal)};
    };
    const float start = fill.reversed ? fill.startAngle - sweep : fill.startAngle;
    // A sector beyond half a turn is not convex and is split in two: 270 degrees from 0 gives
    // wedges from 0 to 180 and from 180 to 270.
    wedges.push_back({sideOf(start, 1), sideOf(start + std::min(sweep, HALF_TURN), -1)});
    if (sweep > HALF_TURN) wedges.push_back({sideOf(start + HALF_TURN, 1), sideOf(start + sweep, -1)});
}

bool Brush::Shows(const Rect& rect) const
{
    if (alpha <= 0) return false;
    const Rect bounds = upright ? Rect{toPixels.Apply(rect.min), toPixels.Apply(rect.max)} : toPixels.Bounds(rect);
    return std::isfinite(bounds.Size().x + bounds.Size().y) && !bounds.Intersection(clip).Empty();
}

Vec2 Brush::Snap(Vec2 point) const
{
    // At rest the transform only moves, so taking off its origin and dividing by the density leads
    // back to the caller's units: at density 2 and no offset, 3.3 becomes 7 pixels and returns as
    // 3.5.
    return atRest ? (Round(toPixels.Apply(point)) - toPixels.origin) / density : point;
}

glm::u8vec4 Brush::ColorAt(Vec2 point) const
{
    return flat ? flatColor : ToBytes(startColor + colorChange * Clamp01(glm::dot(point, slope) + intercept));
}

void Brush::Draw(const Rect& rect, Texture* texture, const Rect& uv, Reading reading)
{
    if (rect.Empty()) return;
    if (upright && wedges.empty()) {
        const Rect pixels{toPixels.Apply(rect.min), toPixels.Apply(rect.max)};
        return DrawUpright({texture}, pixels, pixels.Intersection(clip), uv, reading);
    }
    Polygon quad;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)})
        quad.Add({toPixels.Apply(glm::mix(rect.min, rect.max, corner)), glm::mix(uv.min, uv.max, corner)});
    if (wedges.empty()) DrawPolygon(quad, texture, reading);
    for (const Wedge& wedge : wedges) {
        Polygon part = quad;
        for (const HalfPlane& side : wedge) part.Cut(side);
        DrawPolygon(part, texture, reading);
    }
}

// The untextured core takes whole cells of the batcher's grid. Sharing a cell with the panel's own rim would tie each
// panel's batches to its neighbour's, and the draw calls would grow with the number of panels.
void Brush::DrawPlain(const Rect& rect, const Stamp& white)
{
    constexpr float CELL = Batcher::CELL;
    const Rect all = clip.Intersection({toPixels.Apply(rect.min), toPixels.Apply(rect.max)});
    // Rounds inward to the grid: an extent from 3 to 205 leaves a core from 8 to 200, and the rims
    // take the rest.
    const Rect core{glm::ceil(all.min / CELL) * CELL, glm::floor(all.max / CELL) * CELL};
    if (!upright || !wedges.empty() || core.Empty() || core.Size().x * core.Size().y < LEAST_PLAIN_AREA)
        return Draw(rect, white.texture, white.uv, Reading::UNIFORM);

    // Both ends of the gradient must be opaque before blending can be left out.
    const bool opaque = flatColor.a == UINT8_MAX && colorChange.a == 0;
    DrawUpright({nullptr, !opaque}, core, core, {});
    for (const Rect& rim : {Rect{all.min, {all.max.x, core.min.y}}, Rect{{all.min.x, core.max.y}, all.max},
                            Rect{{all.min.x, core.min.y}, {core.min.x, core.max.y}},
                            Rect{{core.max.x, core.min.y}, {all.max.x, core.max.y}}})
        DrawUpright({white.texture}, rim, rim, white.uv, Reading::UNIFORM);
}

void Brush::DrawUpright(Batcher::Kind kind, const Rect& pixels, const Rect& shown, const Rect& uv, Reading reading)
{
    constexpr float LEAST_SIDE = 0.01f;
    // Written as a negation so that sides that are not numbers are dropped too.
    if (!(shown.Size().x > LEAST_SIDE && shown.Size().y > LEAST_SIDE)) return;
    const Vec2 step = uv.Size() / pixels.Size();
    const Vec2 from = uv.min + (shown.min - pixels.min) * step;
    // Measured from the far edge, so that an uncut rectangle keeps exactly the coordinate it was
    // given.
    const Vec2 to = uv.max + (shown.max - pixels.max) * step;
    kind.nearest = kind.texture && (reading == Reading::UNIFORM ||
                                    (reading == Reading::EXACT && OnTexelCentres(*kind.texture, shown, from, step)));
    const auto corner = [&](Vec2 position, Vec2 at) { return Batcher::Corner{position, at, ColorAt(position)}; };
    batcher.Add(kind,
                {corner(shown.min, from), corner({shown.max.x, shown.min.y}, {to.x, from.y}), corner(shown.max, to),
                 corner({shown.min.x, shown.max.y}, {from.x, to.y})},
                shown);
}

void Brush::DrawPolygon(Polygon polygon, Texture* texture, Reading reading)
{
    polygon.Cut({{1, 0}, clip.min.x});
    polygon.Cut({{0, 1}, clip.min.y});
    polygon.Cut({{-1, 0}, -clip.max.x});
    polygon.Cut({{0, -1}, -clip.max.y});
    const auto points = polygon.Points();
    // Starts inside out, so a polygon without points stays empty and is dropped below.
    Rect bounds{clip.max, clip.min};
    for (const auto& point : points)
        bounds = {glm::min(bounds.min, point.position), glm::max(bounds.max, point.position)};
    bounds = bounds.Intersection(clip);
    if (bounds.Empty()) return;

    const auto corner = [&](size_t i) {
        const Polygon::Point& point = points[std::min(i, points.size() - 1)];
        return Batcher::Corner{point.position, point.uv, ColorAt(point.position)};
    };
    // Fans out from the first corner, two triangles to a quad. Five points give 0, 1, 2, 3 and
    // then 0, 3, 4, 4, where the repeated corner makes the second triangle vanish.
    for (size_t i = 1; i + 1 < points.size(); i += 2)
        batcher.Add({texture, true, reading == Reading::UNIFORM}, {corner(0), corner(i), corner(i + 1), corner(i + 2)},
                    bounds);
}

} // namespace tw
