#include "battle/scenery/WaterWave.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"

namespace tw {

namespace {
Vec3 UnitOrZero(Vec3 direction)
{
    constexpr float SHORTEST = 0.00001f;
    return glm::length(direction) < SHORTEST ? Vec3(0) : glm::normalize(direction);
}

/// The waves die down towards the boat.
float ShelterAt(float z)
{
    return z < -3 ? 0.2f : z < -1 ? 0.6f : 1;
}
} // namespace

TW_BEHAVIOUR(WaterWave, Behaviour)
{
    TW_FIELDS(amp_1, omega_1, length_1, phase_1, amp_2, omega_2, length_2, phase_2);
    TW_FIELDS(waveDirection_1, waveDirection_2, maxEyelength);
    TW_OPTIONAL(eyepos);
}

void WaterWave::Start()
{
    waveMesh = Ref<MeshRenderer>(Get<MeshRenderer>())->OwnMesh();
    waveDirection_1 = UnitOrZero(waveDirection_1);
    waveDirection_2 = UnitOrZero(waveDirection_2);
    if (const Camera* camera = Camera::Main(); camera && !eyepos) eyepos = &camera->GetNode();
}

void WaterWave::FixedUpdate()
{
    unseen.Step(EyeCamera(), [this] { Raise(); });
}

void WaterWave::LateUpdate()
{
    unseen.CatchUp(EyeCamera(), [this] { Raise(); });
}

const Camera* WaterWave::EyeCamera() const
{
    return eyepos ? eyepos->Get<Camera>() : nullptr;
}

void WaterWave::Raise()
{
    if (!waveMesh || !eyepos) return;
    waveMag_1 = 2 * PI / length_1;
    waveMag_2 = 2 * PI / length_2;
    const Vec3 eye = eyepos->Position();
    const auto time = float(Time::Now());
    for (Vertex& vertex : waveMesh->Edit().vertices)
        if (glm::distance(vertex.position, eye) < maxEyelength) vertex.position.y = HeightAt(vertex.position, time);
}

float WaterWave::HeightAt(Vec3 vertex, float time) const
{
    const float first = amp_1 * ShelterAt(vertex.z);
    const float second = amp_2 * ShelterAt(vertex.z);
    const Vec3 level(vertex.x, 0, vertex.z);
    const float theta1 = glm::dot(waveDirection_1, level) - omega_1 * time + glm::radians(phase_1);
    const float theta2 = glm::dot(waveDirection_2, level) - omega_2 * time + glm::radians(phase_2);
    const Vec3 displaced = level - (second * (waveDirection_2 / waveMag_2) * std::sin(theta2) +
                                    first * (waveDirection_1 / waveMag_1) * std::sin(theta1));
    return second * std::cos(glm::dot(waveDirection_2, displaced) - omega_2 * time) +
           first * std::cos(glm::dot(waveDirection_1, displaced) - omega_1 * time);
}

} // namespace tw
