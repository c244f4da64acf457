#pragma once

#include "art/fish/FishBody.h"
#include "art/fish/FishMesh.h"
#include "engine/gfx/Mesh.h"

namespace tw {

/// The growth on the right side of the body, or the whole of one that lies in the middle. Below FINE, those that are
/// too small to be seen from afar are empty, and ROUGH models the thin ones with fewer sides.
MeshData BuildGrowth(const GrowthRecipe& growth, const FishBody& body, FishDetail detail);

/// The right end of a hammer, where the eye sits.
Vec3 HammerEnd(const GrowthRecipe& hammer, const FishBody& body);

/// A cone: a tooth, a thorn or a bony plate.
MeshData Spike(Vec3 root, Vec3 tip, float radius, int sides = 4);

/// The mesh in one colour, untouched by the fish's texture.
MeshData Plain(MeshData mesh, Color color);

} // namespace tw
