/*
 * Turns a fin's recipe into points in space, given a place across the fin and a distance out along
 * its ray. The constructor fixes two directions, outwards along the rays and leaning across them;
 * Point starts at the root on the body and adds a share of each.
 */
#include "art/fish/FinSheet.h"

namespace tw {
namespace {

constexpr Vec3 UP{0, 1, 0};
constexpr Vec3 BACK{0, 0, -1};

// Roots lie a little inside the body, so that no gap opens where the two are cut into different triangles.
constexpr float SINK = 0.004f;
constexpr float TAIL_ROOT = 0.985f;

} // namespace

FinSheet::FinSheet(const FinRecipe& recipe, const FishBody& body)
    : recipe(recipe), body(body), edge(ProfileCurve::Even(recipe.edge))
{
    if (recipe.place == FinPlace::BACK || recipe.place == FinPlace::BELLY) {
        outwards = recipe.place == FinPlace::BACK ? UP : -UP;
        leaning = BACK;
        return;
    }
    // Without droop and flare, the rays point straight back and the fin spreads upwards.
    const float droop = glm::radians(recipe.droop);
    const float flare = glm::radians(recipe.flare);
    outwards = (BACK * std::cos(droop) - UP * std::sin(droop)) * std::cos(flare) + Vec3(std::sin(flare), 0, 0);
    leaning = UP * std::cos(droop) + BACK * std::sin(droop);
}

float FinSheet::RayLength(float across) const
{
    if (!recipe.angular) return edge(across) * recipe.size;
    const float place = across * float(recipe.edge.size() - 1);
    // Held to the last pair, so that across = 1 stays in range: with 5 edge values, place 4 uses
    // pair 3 and 4 at its far end. An angular edge needs at least two values.
    const size_t i = std::min(size_t(place), recipe.edge.size() - 2);
    return Lerp(recipe.edge[i], recipe.edge[i + 1], place - float(i)) * recipe.size;
}

Vec2 FinSheet::Root(float across) const
{
    if (recipe.place == FinPlace::TAIL) return {TAIL_ROOT, body.TurnOf(across)};
    if (recipe.place == FinPlace::FLANK) return {recipe.from, body.TurnOf(recipe.level)};
    return {Lerp(recipe.from, recipe.to, across), recipe.place == FinPlace::BACK ? 0 : 1};
}

Vec3 FinSheet::RootPoint(float across) const
{
    const Vec2 root = Root(across);
    const Vec3 point = body.Point(body.At(root.x), root.y);
    if (recipe.place == FinPlace::TAIL) return {0, point.y, point.z};
    // The rays of a flank fin share one point in Root and are spread here: from 0.3 to 0.4, they
    // shift by 0.05 down to -0.05.
    if (recipe.place == FinPlace::FLANK) return point + leaning * ((0.5f - across) * (recipe.to - recipe.from));
    return point - outwards * SINK;
}

Vec3 FinSheet::Point(float across, float out) const
{
    const bool upright = recipe.place == FinPlace::BACK || recipe.place == FinPlace::BELLY;
    // Kept from going negative, since a negative base with a fractional bow would make pow return
    // NaN.
    const float reach = std::max(RayLength(across) * out, 0.0f);
    // The fan turns round for tail and flank fins, whose leaning points up where across is 0. With
    // a bow of 1 the rays are straight; above 1 they bend more towards their tips.
    const float lean = recipe.sweep + recipe.fan * (upright ? 2 * across - 1 : 1 - 2 * across);
    return RootPoint(across) + outwards * reach +
           leaning * (lean * recipe.size * std::pow(reach / recipe.size, recipe.bow));
}

} // namespace tw
