#pragma once

#include "engine/gfx/Mesh.h"
#include "engine/world/Camera.h"

namespace tw {

/// Lifts its node's mesh on a sine wave, within `distance` of the camera.
class MakeWave : public Behaviour {
public:
    static void Declare(Binder<MakeWave>& bind);

    /// How far the wave now lifts that point of the world.
    float GetWaveYPos(float x, float z) const;

private:
    void Start() override;
    void FixedUpdate() override;

    float scale = 0.1f;
    float speed = 1;
    float waveDistance = 1;
    float distance = 10;
    Ref<Camera> viewCamera;
    std::shared_ptr<Mesh> waterMesh;
    std::vector<Vec3> originalVertices;
};

} // namespace tw
