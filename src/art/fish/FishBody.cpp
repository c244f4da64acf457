/*
 * Turns a recipe's few measured stations into a continuous surface. At reads the profile curves at
 * one place along the body and gives a section, and Point goes around that section by a turn.
 * Surface and Normal take a level instead, which TurnOf converts, so a caller must know which of
 * the two it holds. A winged body takes its own branch in Point, TurnOf and LevelOf, and the three
 * have to agree.
 */
#include "art/fish/FishBody.h"

namespace tw {
namespace {

// Profiles are drawn over the square root of the length, which rounds the snout as a real one is rounded.
ProfileCurve Profile(const BodyRecipe& recipe, const std::vector<float>& values)
{
    std::vector<float> places = recipe.stations;
    for (float& place : places) place = std::sqrt(place);
    return {std::move(places), values};
}

} // namespace

ProfileCurve::ProfileCurve(std::vector<float> curvePlaces, std::vector<float> curveValues)
    : places(std::move(curvePlaces)), values(std::move(curveValues)), slopes(places.size())
{
    const auto chord = [&](size_t i) { return (values[i + 1] - values[i]) / (places[i + 1] - places[i]); };
    slopes.front() = chord(0);
    slopes.back() = chord(places.size() - 2);
    for (size_t i = 1; i + 1 < places.size(); ++i) {
        const float before = chord(i - 1);
        const float after = chord(i);
        // The harmonic mean leans towards the flatter side: chords of 1 and 3 give 1.5, not 2.
        // Where the curve turns around or runs level the slope is 0, which keeps it from
        // overshooting the point.
        slopes[i] = before * after > 0 ? 2 * before * after / (before + after) : 0;
    }
}

ProfileCurve ProfileCurve::Even(const std::vector<float>& values)
{
    std::vector<float> places;
    for (size_t i = 0; i < values.size(); ++i) places.push_back(float(i) / float(values.size() - 1));
    return {std::move(places), values};
}

float ProfileCurve::operator()(float place) const
{
    // The first and last places are left out of the search, so i + 1 is a valid index even for a
    // place outside the curve. Clamping t then holds the end value there.
    const size_t i = std::upper_bound(places.begin() + 1, places.end() - 1, place) - places.begin() - 1;
    const float step = places[i + 1] - places[i];
    const float t = Clamp01((place - places[i]) / step);
    return glm::mix(values[i], values[i + 1], t * t * (3 - 2 * t)) +
           step * t * (1 - t) * (slopes[i] * (1 - t) - slopes[i + 1] * t);
}

FishBody::FishBody(const BodyRecipe& recipe)
    : back(Profile(recipe, recipe.back)), belly(Profile(recipe, recipe.belly)), width(Profile(recipe, recipe.width)),
      keel(recipe.keel), wings(recipe.wings), wingSweep(recipe.wingSweep), coil(recipe.coil),
      halfSpan(std::ranges::max(recipe.width))
{}

FishBody::Section FishBody::At(float along) const
{
    const float place = std::sqrt(Clamp01(along));
    const float top = back(place);
    const float bottom = belly(place);
    // Runs through one and a half waves, from +coil at the snout to -coil at the tail, and they
    // shorten on the way.
    const float winding = coil * std::cos(along * along * PI + along * 2 * PI);
    // The belly is measured downwards: a back of 0.3 and a belly of 0.1 give a centre of 0.1 and a
    // half height of 0.2.
    return {along, (top - bottom) / 2 + winding, (top + bottom) / 2, width(place)};
}

Vec3 FishBody::Point(const Section& section, float turn) const
{
    const float up = std::cos(turn * PI);
    // The sine can round to just below zero at turn 1, which would carry the point across the
    // middle.
    const float x = section.halfWidth * std::max(std::sin(turn * PI), 0.0f) * (1 - keel * up * up);
    if (!Winged()) return {x, section.centre + section.halfHeight * up, -section.along};

    const float out = x / halfSpan;
    // On a full wing the height fades with the distance from the middle, down to e^-9 at the tip.
    const float trunk = Lerp(1.0f, std::exp(-9 * out * out), wings);
    return {x, (section.centre + section.halfHeight * up) * trunk, -section.along - wingSweep * out * out * out};
}

Vec3 FishBody::Normal(float along, float level) const
{
    constexpr float STEP = 0.005f;
    // Keeps both neighbours, one STEP away, between back and belly. The place is kept off 0 too,
    // where a snout that closes to a point would leave no downward difference to cross.
    const float turn = std::clamp(TurnOf(level), STEP, 1 - STEP);
    along = std::max(along, STEP / 4);
    const Vec3 forwards = Point(At(along - STEP), turn) - Point(At(along + STEP), turn);
    const Vec3 downwards = Point(At(along), turn + STEP) - Point(At(along), turn - STEP);
    return glm::normalize(glm::cross(forwards, downwards));
}

float FishBody::TurnOf(float level) const
{
    // Level 0.25 gives acos(0.5), a third of a turn, which lies a quarter of the way down.
    return Winged() ? Clamp01(level) : std::acos(1 - 2 * Clamp01(level)) / PI;
}

float FishBody::LevelOf(float turn) const
{
    return Winged() ? turn : (1 - std::cos(turn * PI)) / 2;
}

} // namespace tw
