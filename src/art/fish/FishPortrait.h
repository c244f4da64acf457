#pragma once

#include "art/Portrait.h"
#include "art/fish/FishRecipe.h"

namespace tw {

/// Adds the species with its best side to the viewer and its nose to the upper left. `pixels` is about how long it
/// will be in the picture, so that no finer skin is painted than will show.
void AddFish(Portrait& portrait, const FishRecipe& recipe, int pixels, Vec3 position = {});

} // namespace tw
