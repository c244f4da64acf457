#pragma once

#include "art/tackle/ReelModel.h"

namespace tw {

/// A rod with its reel and the line through its rings. It stands along +y, from -0.17 at the butt to 0.83 at the tip,
/// with the hand at the origin and the reel and rings towards -z. The blank follows its loads like a spring.
class RodModel : public Renderer {
public:
    static void Declare(Binder<RodModel>& bind);

    explicit RodModel(uint32_t rodId = 0) : rodID(rodId) {}

    uint32_t RodID() const { return rodID; }
    void SetRod(uint32_t rodId);

    /// The child "Tip", which moves with the last ring in the Update step; read it in LateUpdate.
    Node& Tip();

    /// The ReelModel on the child "Reel". A template may supply either child, to put more on it.
    ReelModel& Reel();

    /// The middle of each ring in the world, from the reel to the tip.
    std::vector<Vec3> RingPositions() const;

    int Queue() const override { return Material::OPAQUE; }
    void Draw(const Viewpoint& viewpoint) override;

    /// The line's pull towards +z: 0 is slack and 1 bends the rod to its limit.
    float tension = 0;
    /// The pull towards +x, from -1 to 1.
    float side = 0;
    /// Adds to the tension, so that a clip can whip the rod while code loads it. Below 0 it bends back.
    float bend = 0;
    /// Below 1, the rod and its reel are built with fewer sides to their round parts, for a rod that is seen small:
    /// a software renderer pays for every triangle, and most of these lie in a few tiles of the screen.
    float detail = 1;

private:
    void Awake() override { SetRod(rodID); }
    void Update() override;
    void PlaceTip();

    uint32_t rodID;
    MeshData straight;
    Mesh mesh;
    Material material;
    Vec2 load{0};
    Vec2 loadSpeed{0};
    Vec2 drawnLoad{0};
};

} // namespace tw
