#include "engine/paint/PanelMask.h"

#include <vector>

namespace tw {

namespace {
constexpr float WIDTH_STEPS = 4;

/// Negative inside.
float DistanceToRounded(Vec2 point, Vec2 halfSize, float radius)
{
    const Vec2 beyond = glm::abs(point) - halfSize + radius;
    return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - radius;
}

/// A place counted from the middle of a picture that is alike in all four quarters, as the place in one quarter.
int Folded(int place)
{
    return place >= 0 ? place : -place - 1;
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

float PanelMask::Coverage(float distance, float shifted) const
{
    const float body = Clamp01(0.5f - distance);
    if (layer == Layer::BODY) return body;
    if (layer == Layer::BORDER) return body - Clamp01(0.5f - distance - width);
    // The shade reaches a little under the body, or the background would shine through between their soft edges.
    const float shade = 1 - glm::smoothstep(-width, width, shifted);
    return shade * Clamp01(2 * (1 - body));
}

const Stamp& PanelMask::StampIn(Atlas& atlas) const
{
    const Atlas::Key key{Atlas::Kind::PANEL, {int(layer), radius, int(width * WIDTH_STEPS), offset.x, offset.y}};
    if (const Stamp* stamp = atlas.Find(key)) return *stamp;
    const int half = margin + corner + 1;
    // The distance to the rounded shape is the dear part, and it is alike in all four quarters of the picture: it is
    // worked out for the pixels of one quarter, as far as a shifted shade reaches, and looked up for the rest. A large
    // round panel's shade took milliseconds.
    const int reach = half + std::max(std::abs(offset.x), std::abs(offset.y));
    const Vec2 halfSize(float(corner + 1));
    std::vector<float> distances(size_t(reach) * size_t(reach));
    for (int up = 0; up < reach; ++up)
        for (int across = 0; across < reach; ++across)
            distances[size_t(up) * size_t(reach) + size_t(across)] =
                DistanceToRounded({float(across) + 0.5f, float(up) + 0.5f}, halfSize, float(radius));
    // Pixels are counted from the middle, so that 0 and -1 lie either side of it.
    const auto distance = [&](int across, int up) {
        return distances[size_t(Folded(up)) * size_t(reach) + size_t(Folded(across))];
    };

    Bitmap picture(2 * half, 2 * half);
    for (int y = 0; y < 2 * half; ++y) {
        const int up = half - 1 - y;
        for (int x = 0; x < 2 * half; ++x) {
            const int across = x - half;
            const float alpha = Coverage(distance(across, up), distance(across - offset.x, up - offset.y));
            picture.Set(x, y, Color::WHITE.WithAlpha(alpha));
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
