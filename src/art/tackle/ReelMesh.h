#pragma once

#include "art/tackle/TackleStyle.h"
#include "engine/gfx/Mesh.h"

namespace tw {

/// A multiplier reel to the rod's scale, centred on the origin, with its foot towards +z and its handle towards -x.
/// The spool and the handle turn about the x axis.
struct ReelMesh {
    explicit ReelMesh(const TackleStyle& style);

    MeshData frame;
    MeshData spool;
    MeshData handle;
};

} // namespace tw
