#pragma once

#include "engine/gfx/Draw.h"

namespace tw {

/// A still picture of a model, seen from -z in studio light and as large as the frame allows.
class Portrait {
public:
    Portrait& Add(std::shared_ptr<Mesh> mesh, Material material, Quat rotation, Vec3 position = {});

    /// Needs a graphics context.
    Bitmap Render(glm::ivec2 pixels) const;

    /// Builds the meshes and the textures of the pieces so far, which Render would otherwise do. Needs a graphics
    /// context.
    void Prepare() const;

private:
    struct Piece {
        std::shared_ptr<Mesh> mesh;
        Material material;
        Mat4 place;
    };

    Viewpoint Frame(float aspect) const;

    std::vector<Piece> pieces;
};

} // namespace tw
