#pragma once

#include "art/fish/FishRecipe.h"
#include "engine/gfx/Texture.h"

namespace tw {

/// The species' texture, laid out by FishAtlas, twice as wide as high. Shaders paint it, a layer at a time if it is
/// painted ahead, or else when it is first drawn. On the fins its alpha is opacity; on the skin it is the tilt of the
/// scales.
std::shared_ptr<Texture> MakeFishSkin(const FishRecipe& recipe, int width);

/// Readies the programs that paint a skin by painting one a few texels across, a layer a call, so that the first real
/// skin stalls no frame with compiling them all at once. True once they are all ready. They go again when room is made
/// (Shader::MakeRoom), and a while after the last skin was painted unless this is called meanwhile.
bool WarmSkinBrushes();

inline constexpr TextureOptions FISH_SKIN_OPTIONS{.mipmaps = true, .blendMipmaps = false};

} // namespace tw
