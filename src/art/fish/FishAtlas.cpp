/*
 * Divides the row of fins into fields side by side, as wide as the shares of their fins, so that
 * finding one means summing the shares of the whole recipe.
 */
#include "art/fish/FishAtlas.h"

namespace tw::FishAtlas {
namespace {

constexpr Rect FINS{{0, 0.67f}, {0.9f, 0.995f}};
constexpr float GUTTER = 0.007f;

float Share(const FinRecipe& fin)
{
    constexpr int LEAST = 6;
    return float(LEAST + fin.rays);
}

} // namespace

Rect Fin(const FishRecipe& recipe, size_t index)
{
    float before = 0;
    float total = 0;
    for (size_t i = 0; i < recipe.fins.size(); ++i) {
        if (i == index) before = total;
        total += Share(recipe.fins[i]);
    }
    // The gutter comes off both ends, which leaves twice its width between neighbours.
    return {At(FINS, {before / total + GUTTER, 0}),
            At(FINS, {(before + Share(recipe.fins[index])) / total - GUTTER, 1})};
}

} // namespace tw::FishAtlas
