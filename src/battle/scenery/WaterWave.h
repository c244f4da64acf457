#pragma once

#include "battle/scenery/UnseenSteps.h"
#include "engine/gfx/Mesh.h"
#include "engine/scene/Node.h"

namespace tw {

/// Sets the height of its node's mesh by two crossing waves, as far as the eye is near.
class WaterWave : public Behaviour {
public:
    static void Declare(Binder<WaterWave>& bind);

private:
    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    /// What a vertex's height depends on besides the time. The waves only lift the vertices, so this holds while the
    /// mesh keeps them.
    struct Footing {
        /// The waves' amplitudes there.
        float first;
        float second;
        /// How far along each wave's direction the vertex lies, over the water.
        float along1;
        float along2;
        /// The sine and cosine of those plus the waves' phases.
        Vec2 phased1;
        Vec2 phased2;
        /// The first vertex in the same place, which this one follows; its own index if there is none. The corners of
        /// a faceted mesh come thrice or more.
        uint32_t twin;
    };

    /// The eye's camera, if it is one.
    const Camera* EyeCamera() const;
    void Raise();
    Footing FootingOf(Vec3 vertex) const;
    void PlaceFootings(const std::vector<Vertex>& vertices);

    // Each wave's amplitude, angular speed, length and phase in degrees.
    float amp_1 = 0;
    float omega_1 = 0;
    float length_1 = 1;
    float phase_1 = 0;
    float amp_2 = 0;
    float omega_2 = 0;
    float length_2 = 1;
    float phase_2 = 0;
    /// The main camera unless the template says otherwise.
    Ref<Node> eyepos;
    float waveMag_1 = 0;
    float waveMag_2 = 0;
    Vec3 waveDirection_1{5, 0, 4};
    Vec3 waveDirection_2{5, 0, -4};
    float maxEyelength = 15;
    std::shared_ptr<Mesh> waveMesh;
    /// One for each of the mesh's vertices, worked out again when their number changes.
    std::vector<Footing> footings;
    UnseenSteps unseen;
};

} // namespace tw
