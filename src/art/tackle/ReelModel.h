#pragma once

#include "engine/world/Renderer.h"

namespace tw {

/// The reel on a RodModel, which makes one and gives it its style.
class ReelModel : public Renderer {
public:
    static void Declare(Binder<ReelModel>& bind);

    /// Builds the reel of that rod, at the level of detail of RodMesh::Build.
    void SetRod(uint32_t rodId, float detail = 1);

    int Queue() const override { return Material::OPAQUE; }
    void Draw(const Viewpoint& viewpoint) override;

    /// Turns of the handle a second. Below 0 the line runs out: the spool spins back and the handle rests.
    float speed = 0;

private:
    void Update() override;

    Mesh frame;
    Mesh spool;
    Mesh handle;
    Material material;
    float handleTurn = 0.1f;
    float spoolTurn = 0;
};

} // namespace tw
