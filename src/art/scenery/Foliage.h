#pragma once

#include "art/scenery/Terrain.h"

namespace tw {

/// A grove's plants as cards that face the eye, for scenery/foliage.glsl to cut out and shade. The larger a plant
/// looks, the more cards it gets.
MeshData PlantGrove(const Grove& grove, const Terrain& terrain, float detail, int seed);

} // namespace tw
