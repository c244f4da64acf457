/*
 * Derives repeatable randomness for scenery from one integer hash. Scatter hashes its own counter,
 * so its values depend on the seed and the order of calls; Noise hashes lattice points, and the
 * layered kinds sum it at ever finer scales. Separately, the shaders' tile is baked on first
 * request and then shared.
 */
#include "art/scenery/Noise.h"

#include "core/Shutdown.h"
#include "engine/gfx/Material.h"

namespace tw {

namespace {
std::shared_ptr<Texture> tile;
const ResetOnShutdown reset{tile};

uint32_t Scramble(uint32_t bits)
{
    bits = (bits ^ bits >> 16) * 0x7FEB352Du;
    bits = (bits ^ bits >> 15) * 0x846CA68Bu;
    return bits ^ bits >> 16;
}

/// The height at (x, y) from a lattice point, on the slope that belongs to that point.
float Slope(int column, int row, float x, float y)
{
    const uint32_t bits = Scramble(uint32_t(column) * 0x9E3779B1u + uint32_t(row) * 0x85EBCA77u);
    return (float(int16_t(bits)) * x + float(int16_t(bits >> 16)) * y) / 16384;
}

/// Doubles and turns the point, so that the lattices of two layers never line up.
Vec2 NextLayer(Vec2 point)
{
    return {1.6f * point.x - 1.2f * point.y + 3.1f, 1.2f * point.x + 1.6f * point.y + 7.7f};
}
} // namespace

const std::shared_ptr<Texture>& NoiseTile()
{
    if (!tile) tile = Texture::Baked(512, 512, {"scenery/noise"}, {.repeatU = true, .repeatV = true});
    return tile;
}

float Scatter::Between(float low, float high)
{
    // The 24 bits kept fit a float exactly, so the share runs from 0 to just under 1.
    return low + (high - low) * float(Scramble(++state) >> 8) / float(1 << 24);
}

Vec3 Scatter::Offset()
{
    return {Between(-1, 1), Between(-1, 1), Between(-1, 1)};
}

float Noise(Vec2 point)
{
    // The cast rounds towards zero, so negatives step down one: -0.3 gives column -1 and x 0.7. A
    // whole -2 gives column -3 and x 1, where the blend yields the same height.
    const int column = int(point.x) - (point.x < 0);
    const int row = int(point.y) - (point.y < 0);
    const float x = point.x - float(column);
    const float y = point.y - float(row);
    const auto blend = [](float from, float to, float t) { return from + (to - from) * t * t * (3 - 2 * t); };
    return blend(blend(Slope(column, row, x, y), Slope(column + 1, row, x - 1, y), x),
                 blend(Slope(column, row + 1, x, y - 1), Slope(column + 1, row + 1, x - 1, y - 1), x), y);
}

float FractalNoise(Vec2 point, int layers)
{
    float sum = 0;
    for (float weight = 0.7f; layers > 0; --layers, weight *= 0.5f, point = NextLayer(point))
        sum += weight * Noise(point);
    return sum;
}

float RidgedNoise(Vec2 point, int layers)
{
    float sum = 0;
    float crest = 1;
    for (float weight = 0.55f; layers > 0; --layers, weight *= 0.5f, point = NextLayer(point)) {
        const float ridge = 1 - std::min(std::abs(Noise(point)), 1.0f);
        sum += weight * ridge * ridge * crest;
        // Valleys, where ridge is near 0, pass on only about a third of the next layer, so fine
        // detail gathers on the crests.
        crest = 0.35f + 0.65f * ridge;
    }
    return sum;
}

} // namespace tw
