#pragma once

#include "art/fish/FishRecipe.h"
#include "engine/gfx/Mesh.h"

namespace tw {

/// COARSE has about a quarter of the triangles, for a fish that is small on the screen. ROUGH has fewer again, about
/// two thirds of COARSE's, for one in a crowd or a shadow in the haze. SKETCH has about three quarters of ROUGH's, for
/// the smallest of those.
enum class FishDetail { FINE, COARSE, ROUGH, SKETCH };

/// A species in triangles: 1 long, centred on the origin, nose towards +z. The solid parts come before the fins, so
/// one blended draw call shows it. A vertex's alpha says how freely it flutters.
struct FishMesh {
    MeshData triangles;
    Vec3 mouth;

    static FishMesh Build(const FishRecipe& recipe, FishDetail detail);
};

} // namespace tw
