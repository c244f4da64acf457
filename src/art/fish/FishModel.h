#pragma once

#include "art/fish/FishLook.h"
#include "engine/world/Renderer.h"

namespace tw {

/// A swimming fish at its node: 1 long, centred, nose towards +z. FishScaler says how large to show a species.
/// The public numbers can be set from templates, clips and code, and the fish eases into them.
class FishModel : public Renderer {
public:
    static void Declare(Binder<FishModel>& bind);

    explicit FishModel(uint32_t fishId = 0) : fishID(fishId) {}

    uint32_t Species() const { return fishID; }

    /// An id without a recipe shows nothing.
    void SetSpecies(uint32_t fishId);

    /// The child "LineEnd_P", where the line ends. No swimming or thrashing moves the mouth away from it.
    Node& Mouth();

    /// The width, height and length in the node's own units, fins included.
    Vec3 Size() const;

    /// For a fish that will soon be seen up close: see FishLook::PaintSoon.
    void PaintSoon() const { FishLook::PaintSoon(look); }

    /// For when it leaves a scene that showed many fish. Other fish of its species share the skins and paint them again
    /// if they are drawn.
    void ReleaseSkins() const;

    int Queue() const override { return Material::TRANSPARENT; }
    void Draw(const Viewpoint& viewpoint) override;

    /// A factor on the species' own beat.
    float swimSpeed = 1;
    /// 0 hovers, 0.5 cruises and 1 sprints.
    float effort = 0.5f;
    /// From 0 to 1: how wildly it throws itself from side to side, as in a jump.
    float thrash = 0;
    /// From -1 to 1: bends it into a turn to its left or right.
    float turn = 0;
    Color color;

    /// Below 1, it keeps its coarser meshes and skin up to a larger size: for a fish in a crowd, or a shadow.
    float detail = 1;

private:
    void Awake() override { SetSpecies(fishID); }
    void Update() override;

    /// The version with no more detail than will show from there.
    FishLook::Version& VersionFor(const Mat4& world, const Viewpoint& viewpoint) const;

    uint32_t fishID;
    std::shared_ptr<FishLook> look;
    SwimPose pose;
    float thrashPhase = 0;
    float shownEffort = 0.5f;
    float shownThrash = 0;
    float shownTurn = 0;
};

} // namespace tw
