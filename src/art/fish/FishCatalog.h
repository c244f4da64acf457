#pragma once

#include "art/fish/FishRecipe.h"

#include <cstdint>
#include <vector>

/// Every species under assets/models/fish. The files are read at the first question and kept until shutdown; a bad
/// one throws AssetError.
namespace tw::FishCatalog {

/// The species' recipe, or null for an unknown id.
const FishRecipe* Find(uint32_t fishId);

/// The species' display values, or null for an unknown id.
const FishScaler* GetScale(uint32_t fishId);

/// The ids of all species, ascending.
std::vector<uint32_t> Ids();

} // namespace tw::FishCatalog
