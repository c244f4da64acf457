#pragma once

#include "battle/scenery/UnseenSteps.h"
#include "engine/gfx/Mesh.h"
#include "engine/world/Camera.h"

namespace tw {

/// Lifts its node's mesh on a sine wave, within `distance` of the camera.
class MakeWave : public Behaviour {
public:
    static void Declare(Binder<MakeWave>& bind);

private:
    /// Where a vertex rests in the world, and the sine and cosine of that place's share of the wave's angle. They are
    /// kept because a pond of lilies would otherwise take two sines for each of its vertices in every step.
    struct Place {
        Vec3 world;
        Vec2 phase;
    };

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void Lift();
    void Locate(const Mat4& toWorld);

    /// `timePhase` is the sine and cosine of the time's share of the angle.
    float GetWaveYPos(const Place& place, Vec2 timePhase) const;

    float scale = 0.1f;
    float speed = 1;
    float waveDistance = 1;
    float distance = 10;
    Ref<Camera> viewCamera;
    std::shared_ptr<Mesh> waterMesh;
    std::vector<Vec3> originalVertices;
    std::vector<Place> places;
    std::optional<Mat4> locatedAt;
    UnseenSteps unseen;
};

} // namespace tw
