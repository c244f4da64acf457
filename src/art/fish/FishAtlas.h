#pragma once

#include "art/fish/FishRecipe.h"

/// Where each part of a fish lies in its one texture: the skin below, and above it a row of the fins, the eye and a
/// white field for whatever is coloured by its vertices.
namespace tw::FishAtlas {

inline constexpr Rect SKIN{{0, 0}, {1, 0.64f}};
inline constexpr Rect EYE{{0.91f, 0.67f}, {1, 0.85f}};
inline constexpr Rect WHITE{{0.91f, 0.87f}, {1, 1}};

/// The field of the recipe's fin with that index. The more rays a fin has, the wider it is.
Rect Fin(const FishRecipe& recipe, size_t index);

/// The texture coordinates of a point in a field, which runs from 0 to 1 both ways.
inline Vec2 At(const Rect& field, Vec2 point)
{
    return field.min + field.Size() * point;
}

} // namespace tw::FishAtlas
