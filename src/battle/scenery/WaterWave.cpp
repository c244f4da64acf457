/*
 * Moves the mesh's vertices up and down by the sum of two travelling waves. Start normalises the
 * directions and finds an eye; after that each physics step runs Raise, unless the eye's camera is
 * off, and LateUpdate makes up a step left out that way. Raise keeps the time-independent part of
 * each vertex in footings, which must match the mesh's vertices index for index.
 */
#include "battle/scenery/WaterWave.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/world/Camera.h"
#include "engine/world/MeshRenderer.h"

#include <array>
#include <map>

namespace tw {

namespace {
Vec3 UnitOrZero(Vec3 direction)
{
    // Normalising a zero vector would divide by zero and spread NaN into the heights. A zero
    // direction instead leaves its wave in the same phase everywhere.
    constexpr float SHORTEST = 0.00001f;
    return glm::length(direction) < SHORTEST ? Vec3(0) : glm::normalize(direction);
}

/// The waves die down towards the boat.
float ShelterAt(float z)
{
    // The bounds are strict: z = -4 gives 0.2, -3 and -2 give 0.6, and -1 gives 1.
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
    std::vector<Vertex>& vertices = waveMesh->Edit().vertices;
    // The footings hold amplitudes, phases and directions, so a later change to those shows only
    // once they are placed again. The speeds and lengths are read in every step.
    if (footings.size() != vertices.size()) PlaceFootings(vertices);

    // A wave's angle at a vertex is the vertex's own part less the time's, so its sine follows from theirs by the rule
    // for a difference of angles. The point that the waves shift the vertex to is seen along each direction through
    // the dot products of the directions.
    const Vec2 turn1(std::sin(omega_1 * time), std::cos(omega_1 * time));
    const Vec2 turn2(std::sin(omega_2 * time), std::cos(omega_2 * time));
    const float self1 = glm::dot(waveDirection_1, waveDirection_1);
    const float self2 = glm::dot(waveDirection_2, waveDirection_2);
    const float crossed = glm::dot(waveDirection_1, waveDirection_2);
    const float reach = maxEyelength * maxEyelength;
    for (size_t i = 0; i < vertices.size(); ++i) {
        Vec3& position = vertices[i].position;
        const Footing& at = footings[i];
        // A twin has a lower index, so its height for this step is already settled. Copying it
        // keeps the corners of neighbouring facets together and saves the sines.
        if (at.twin != i) {
            position.y = vertices[at.twin].position.y;
            continue;
        }
        // A vertex at or beyond maxEyelength keeps its last height. Squares are compared to save a
        // root: 15 becomes 225.
        if (!(glm::dot(position - eye, position - eye) < reach)) continue;
        const float shift1 = at.first / waveMag_1 * (at.phased1.x * turn1.y - at.phased1.y * turn1.x);
        const float shift2 = at.second / waveMag_2 * (at.phased2.x * turn2.y - at.phased2.y * turn2.x);
        const float onto1 = at.along1 - (shift2 * crossed + shift1 * self1);
        const float onto2 = at.along2 - (shift2 * self2 + shift1 * crossed);
        position.y = at.second * std::cos(onto2 - omega_2 * time) + at.first * std::cos(onto1 - omega_1 * time);
    }
}

void WaterWave::PlaceFootings(const std::vector<Vertex>& vertices)
{
    footings.clear();
    std::map<std::array<float, 3>, uint32_t> firstAt;
    for (uint32_t i = 0; i < vertices.size(); ++i) {
        const Vec3& at = vertices[i].position;
        footings.push_back(FootingOf(at));
        // try_emplace leaves an existing entry alone, so places A, B, A get the twins 0, 1, 0.
        // Only exactly equal coordinates match.
        footings.back().twin = firstAt.try_emplace({at.x, at.y, at.z}, i).first->second;
    }
}

WaterWave::Footing WaterWave::FootingOf(Vec3 vertex) const
{
    // The height is left out because Raise keeps changing it.
    const Vec3 level(vertex.x, 0, vertex.z);
    const float along1 = glm::dot(waveDirection_1, level);
    const float along2 = glm::dot(waveDirection_2, level);
    const float phased1 = along1 + glm::radians(phase_1);
    const float phased2 = along2 + glm::radians(phase_2);
    return {.first = amp_1 * ShelterAt(vertex.z),
            .second = amp_2 * ShelterAt(vertex.z),
            .along1 = along1,
            .along2 = along2,
            .phased1 = {std::sin(phased1), std::cos(phased1)},
            .phased2 = {std::sin(phased2), std::cos(phased2)},
            .twin = 0};
}

} // namespace tw
