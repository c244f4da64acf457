#pragma once

#include "art/fish/FishRecipe.h"
#include "engine/gfx/Texture.h"

namespace tw {

/// The species' texture, laid out by FishAtlas, twice as wide as high. Shaders paint it when it is first drawn. On
/// the fins its alpha is opacity; on the skin it is the tilt of the scales.
std::shared_ptr<Texture> MakeFishSkin(const FishRecipe& recipe, int width);

inline constexpr TextureOptions FISH_SKIN_OPTIONS{.mipmaps = true, .blendMipmaps = false};

} // namespace tw
