#pragma once

#include "art/tackle/TackleStyle.h"
#include "engine/gfx/Mesh.h"

namespace tw {

/// A multiplier reel to the rod's scale, centred on the origin, with its foot towards +z and its handle towards -x.
/// The spool and the handle turn about the x axis.
struct ReelMesh {
    /// Below a `detail` of 1, round parts have fewer sides, for a reel that is seen small.
    explicit ReelMesh(const TackleStyle& style, float detail = 1);

    MeshData frame;
    MeshData spool;
    MeshData handle;
};

} // namespace tw
