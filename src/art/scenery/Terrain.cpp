/*
 * Models a piece of land as a grid of vertices, with columns running along its bearings and rows
 * leading away from the eye. Noise shaped by the kind of landform gives a relative height, which
 * is scaled by the summit's height and lowered a little at the shore. The constructor also stores
 * shading in the vertex colours: green for hollows and blue for relative height. Red, the
 * sunlight, is written by CastShadows, which must run before At can return it. HeightAt works from
 * the noise and not from the grid.
 */
#include "art/scenery/Terrain.h"

#include "art/scenery/Noise.h"
#include "engine/gfx/Shapes.h"

namespace tw {

namespace {
constexpr float COLUMNS_PER_DEGREE = 4.5f;
constexpr float MOST_COLUMNS = 260;
constexpr float ROWS = 56;
constexpr float LOWEST_SUMMIT = 0.5f;
constexpr float RARELY_SEEN_BEARING = 60;

/// The share of the land's height that lies under water at its edge, so that the shore follows the relief.
constexpr float SUNKEN = 0.03f;

float Along(Vec2 ends, float fraction)
{
    return ends.x + (ends.y - ends.x) * fraction;
}

float Ease(float from, float to, float value)
{
    return glm::smoothstep(from, to, value);
}

// Land 20 degrees wide asks for 20 * 4.5 + 20 = 110 columns at a detail of 1, or 33 if all of it
// lies 60 degrees or more to one side. Land that reaches across that limit keeps the full count.
int CountOf(float full, const Landform& land, float detail)
{
    const bool behind = land.bearings.x >= RARELY_SEEN_BEARING || land.bearings.y <= -RARELY_SEEN_BEARING;
    return std::max(int(full * detail * (behind ? 0.3f : 1)), 10);
}
} // namespace

Terrain::Terrain(const Landform& land, float detail)
    : land(land), columns(CountOf(std::min((land.bearings.y - land.bearings.x) * COLUMNS_PER_DEGREE + 20, MOST_COLUMNS),
                                  land, detail)),
      rows(CountOf(ROWS * std::min(0.4f + std::max(land.rise.x, land.rise.y) / 10, 1.2f), land, detail))
{
    // Halfway through the rows, at v = 0.5, the place is only 0.29 of the way back.
    ground = Shapes::Surface(columns, rows, [this](float u, float v) {
        // Most rows go to the near side, since the far one is hidden.
        const Vec2 place(u, v * (0.55f + 0.45f * v * v * v * v));
        const Vec3 footprint = Footprint(place);
        return footprint + Vec3(0, (Relief(place, footprint) - SUNKEN) * Summit(u), 0);
    });
    // Summit is at least LOWEST_SUMMIT, so this never divides by 0.
    for (Vertex& vertex : ground.vertices) vertex.color.b = vertex.position.y / Summit(vertex.uv.x);
    ShadeHollows();
}

Vec3 Terrain::Footprint(Vec2 place) const
{
    return AtBearing(Along(land.bearings, place.x), Along(land.distance, place.x) * (1 + land.depth * place.y));
}

// The height that, seen from the eye, rises by the wanted angle at the middle of the land's depth.
// With a rise of 5 degrees, a distance of 1000 and a depth of 0.5, that is tan(5°) * 1250, about
// 109, above the eye.
float Terrain::Summit(float across) const
{
    const float distance = Along(land.distance, across) * (1 + land.depth / 2);
    return std::max(SCENERY_EYE.y + std::tan(glm::radians(Along(land.rise, across))) * distance, LOWEST_SUMMIT);
}

float Terrain::Relief(Vec2 place, Vec3 footprint) const
{
    const float featureSize = std::max(Summit(0.5f) * 2.4f, Along(land.distance, 0.5f) * 0.12f);
    const Vec2 point = Vec2(footprint.x, footprint.z) / featureSize + float(land.seed) * 17.3f;
    const Vec2 centred = place * 2.0f - 1.0f;
    // 1 in the middle and 0 on all four edges, which brings the land down to the shore there.
    const float inland = (1 - centred.x * centred.x * std::abs(centred.x)) * (1 - centred.y * centred.y);

    using enum Landform::Shape;
    switch (land.shape) {
    case HILLS:
        return inland * (0.25f + 0.75f * inland) * (0.6f + 0.35f * Noise(point * 0.7f) + 0.35f * RidgedNoise(point, 4));
    case PEAKS:
        return inland * (0.3f + 0.7f * inland) *
               (0.1f + 1.15f * RidgedNoise(point * 0.8f, 6) + 0.15f * Noise(point * 0.5f));
    case CLIFFS: {
        const float edge = inland * (1 + 0.75f * FractalNoise(point * 2.2f, 5));
        const float terrace = 0.4f + 0.3f * FractalNoise(point * 1.7f + 40.0f, 3);
        // The two upper steps add up to 0.62 whatever the terrace's height, so the noise moves the
        // ledge between them but not the top.
        return 0.1f * Ease(0, 0.3f, edge) + terrace * Ease(0.15f, 0.42f, edge) +
               (0.62f - terrace) * Ease(0.45f, 0.75f, edge) + 0.34f * edge * RidgedNoise(point * 1.5f, 4);
    }
    case TOWERS: {
        // Where the core stays below 0.3, between the towers, nothing but the low foot of 0.08 is
        // left.
        const float core = Ease(0, 0.5f, inland) * (0.42f + Noise(point * 2.6f) + 0.2f * FractalNoise(point * 8.0f, 3));
        return 0.08f * Ease(0, 0.4f, inland) + 0.5f * Ease(0.3f, 0.7f, core) + 0.4f * Ease(0.3f, 1.3f, core);
    }
    case VOLCANO: {
        const float radius = glm::length(centred);
        const float slope = std::max(1 - radius, 0.0f);
        const float gullies = RidgedNoise(centred / (radius + 0.25f) * 4.0f + point * 0.8f, 4);
        const float cone = (0.45f * slope + 0.8f * slope * slope * slope) * (0.86f + 0.26f * gullies) * 1.0f;
        // Heights above 1 are folded back down, which sinks a crater into the top: 1.075 becomes
        // 0.925.
        return std::min(cone, 2 - cone);
    }
    }
    return 0;
}

// Clamping repeats the border vertices, so callers may ask for neighbours beyond the grid.
const Vertex& Terrain::Corner(int column, int row) const
{
    return ground.vertices[size_t(std::clamp(row, 0, rows) * (columns + 1) + std::clamp(column, 0, columns))];
}

void Terrain::ShadeHollows()
{
    // Grows with the number of columns, so that a finer grid still compares points about as far
    // apart on the ground.
    const int reach = std::max(columns / 50, 1);
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            const Vec3 left = Corner(column - reach, row).position;
            const Vec3 right = Corner(column + reach, row).position;
            Vertex& vertex = ground.vertices[size_t(row * (columns + 1) + column)];
            // Level ground gives 0, and so a green of 0.8. A point 10 below two neighbours that
            // lie 100 apart gives -0.2, and a green of 0.58.
            const float bulge = (2 * vertex.position.y - left.y - right.y) / glm::distance(left, right);
            vertex.color.g = Clamp01(0.8f + 1.1f * bulge);
        }
    }
}

void Terrain::CastShadows(Vec3 toSun)
{
    // The light comes from the side, so it runs along the rows and one sweep of each finds the shadows.
    const float fall = toSun.y / glm::length(Vec2(toSun.x, toSun.z));
    for (int row = 0; row <= rows; ++row) {
        const Vertex* before = nullptr;
        float shadowTop = 0;
        for (int step = 0; step <= columns; ++step) {
            Vertex& vertex = ground.vertices[size_t(row * (columns + 1) + (toSun.x < 0 ? step : columns - step))];
            // The first vertex of a sweep has none before it. A stride of 1 keeps its drop, and so
            // the range given to Ease, from being 0 while the sun is up.
            const Vec3 stride = before ? vertex.position - before->position : Vec3(1);
            const float drop = fall * glm::length(Vec2(stride.x, stride.z));
            // The shadow's upper edge sinks with the slope of the light until the ground rises
            // through it and starts a new one.
            shadowTop = std::max(shadowTop - drop, vertex.position.y);
            // Full light at the shadow's edge, half at 1.25 drops below it and none from 2.5 down,
            // which softens the border.
            vertex.color.r = 1 - Ease(0, 2.5f * drop, shadowTop - vertex.position.y);
            before = &vertex;
        }
    }
}

Vertex Terrain::At(Vec2 place) const
{
    // A share of the grid's columns and rows, not of the land's depth as in Footprint, since the
    // constructor bunches the rows towards the near side.
    const Vec2 grid = place * Vec2(columns, rows);
    const glm::ivec2 cell(grid);
    const auto mix = [](const Vertex& a, const Vertex& b, float t) {
        return Vertex{Lerp(a.position, b.position, t), Lerp(a.normal, b.normal, t), Lerp(a.uv, b.uv, t),
                      Lerp(a.color, b.color, t)};
    };
    const Vec2 t = grid - Vec2(cell);
    return mix(mix(Corner(cell.x, cell.y), Corner(cell.x + 1, cell.y), t.x),
               mix(Corner(cell.x, cell.y + 1), Corner(cell.x + 1, cell.y + 1), t.x), t.y);
}

float Terrain::HeightAt(float bearing, float distance) const
{
    const float across = InverseLerp(land.bearings.x, land.bearings.y, bearing);
    // Undoes Footprint: with a near edge at 1000 and a depth of 0.5, a distance of 1250 gives 0.5.
    // Distances before or behind the land count as its edge.
    const Vec2 place(across, Clamp01((distance / Along(land.distance, across) - 1) / land.depth));
    return std::max((Relief(place, Footprint(place)) - SUNKEN) * Summit(across), 0.0f);
}

} // namespace tw
