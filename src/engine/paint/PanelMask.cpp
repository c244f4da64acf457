#include "engine/paint/PanelMask.h"

#include <cstring>

namespace tw {

namespace {
constexpr float WIDTH_STEPS = 4;

/// Negative inside.
float DistanceToRounded(Vec2 point, Vec2 halfSize, float radius)
{
    const Vec2 beyond = glm::abs(point) - halfSize + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

/// One axis of a stretched mask: from the outer edge past the rim and the corner to the far side, six places in all.
struct Cuts {
    std::array<float, 6> at;
    std::array<float, 6> uv;
};
} // namespace

float RoundedCoverage(Vec2 point, Vec2 halfSize, float radius)
{
    return Clamp01(0.5f - DistanceToRounded(point, halfSize, radius));
}

PanelMask PanelMask::Body(int radius)
{
    PanelMask mask(Layer::BODY, radius);
    mask.corner = std::max(radius, 1);
    // A side is solid past its outermost pixel, and a plain colour costs less to draw than a picture.
    mask.depth = 1;
    return mask;
}

PanelMask PanelMask::Border(int radius, float width)
{
    PanelMask mask(Layer::BORDER, radius);
    mask.width = std::round(width * WIDTH_STEPS) / WIDTH_STEPS;
    mask.depth = int(std::ceil(mask.width)) + 1;
    mask.corner = std::max(radius, mask.depth);
    return mask;
}

PanelMask PanelMask::Shade(int radius, float blur, Vec2 offset)
{
    PanelMask mask(Layer::SHADE, radius);
    mask.width = std::max(std::round(blur), 0.5f);
    mask.offset = glm::round(offset);
    mask.margin = int(mask.width) + std::max(std::abs(mask.offset.x), std::abs(mask.offset.y)) + 1;
    mask.corner = radius + mask.margin;
    mask.depth = 1;
    return mask;
}

float PanelMask::Coverage(Vec2 point) const
{
    const Vec2 halfSize(float(corner + 1));
    const float distance = DistanceToRounded(point, halfSize, float(radius));
    const float body = Clamp01(0.5f - distance);
    if (layer == Layer::BODY) return body;
    if (layer == Layer::BORDER) return body - Clamp01(0.5f - distance - width);
    // The shade reaches a little under the body, or the background would shine through between their soft edges.
    const float shade =
        1 - glm::smoothstep(-width, width, DistanceToRounded(point - Vec2(offset), halfSize, float(radius)));
    return shade * Clamp01(2 * (1 - body));
}

const Stamp& PanelMask::StampIn(Atlas& atlas) const
{
    const Atlas::Key key{Atlas::Kind::PANEL, {int(layer), radius, int(width * WIDTH_STEPS), offset.x, offset.y}};
    if (const Stamp* stamp = atlas.Find(key)) return *stamp;
    const int half = margin + corner + 1;
    Bitmap picture(2 * half, 2 * half);
    // A body and a border are alike in all four quarters, which a large round one makes worth sparing: it takes
    // milliseconds. A shade may be moved.
    const bool mirrored = offset == glm::ivec2(0);
    const int worked = mirrored ? half : 2 * half;
    for (int y = 0; y < worked; ++y) {
        for (int x = 0; x < worked; ++x) {
            const float alpha = Coverage({float(x - half) + 0.5f, float(half - y) - 0.5f});
            picture.Set(x, y, Color::WHITE.WithAlpha(alpha));
            if (!mirrored) continue;
            for (const glm::ivec2& at : {glm::ivec2(2 * half - 1 - x, y), glm::ivec2(x, 2 * half - 1 - y),
                                         glm::ivec2(2 * half - 1 - x, 2 * half - 1 - y)})
                std::memcpy(picture.At(at.x, at.y), picture.At(x, y), 4);
        }
    }
    return atlas.Add(key, picture);
}

void PanelMask::Draw(const Rect& rect, Brush& brush, Atlas& atlas) const
{
    const Stamp& stamp = StampIn(atlas);
    if (!stamp.texture) return;
    const float pixel = 1 / brush.Resolution();
    const auto cut = [&](int axis) {
        const float low = rect.min[axis], high = rect.max[axis];
        const float texel = stamp.uv.Size()[axis] / float(stamp.size[axis]);
        Cuts cuts;
        for (int i = 0; const int reach : {-margin, depth, corner}) {
            const float inwards = std::min(float(reach) * pixel, (high - low) / 2);
            const float texels = (float(margin) + inwards / pixel) * texel;
            cuts.at[i] = low + inwards;
            cuts.uv[i] = stamp.uv.min[axis] + texels;
            cuts.at[5 - i] = high - inwards;
            cuts.uv[5 - i++] = stamp.uv.max[axis] - texels;
        }
        return cuts;
    };
    const Cuts x = cut(0), y = cut(1);
    // The middle row and column are stretched along the sides, where the texels on either side of the middle are alike:
    // a body and a border are symmetric, and a shade is moved by less than its margin. Reading the centre of one of
    // them lets a software renderer skip the filtering.
    const Vec2 texel = stamp.uv.Size() / Vec2(stamp.size);
    const Vec2 middle = stamp.uv.Center() + texel / 2.0f;
    const auto piece = [&](int left, int right, int bottom, int top) {
        Rect uv{{x.uv[left], y.uv[bottom]}, {x.uv[right], y.uv[top]}};
        if (left == 2) uv.min.x = uv.max.x = middle.x;
        if (bottom == 2) uv.min.y = uv.max.y = middle.y;
        brush.Draw({{x.at[left], y.at[bottom]}, {x.at[right], y.at[top]}}, stamp.texture, uv);
    };
    for (const int left : {0, 3})
        for (const int bottom : {0, 3}) piece(left, left + 2, bottom, bottom + 2);
    for (const int outer : {0, 4}) {
        piece(2, 3, outer, outer + 1);
        piece(outer, outer + 1, 2, 3);
    }
    if (layer != Layer::BODY) return;
    brush.DrawPlain({{x.at[2], y.at[1]}, {x.at[3], y.at[4]}}, atlas.White());
    brush.DrawPlain({{x.at[1], y.at[2]}, {x.at[2], y.at[3]}}, atlas.White());
    brush.DrawPlain({{x.at[3], y.at[2]}, {x.at[4], y.at[3]}}, atlas.White());
}

} // namespace tw
