/*
 * Moves a water mesh by lifting its vertices along a sine wave that runs over world positions and
 * time. Start stores the resting vertices, and each Lift begins from these, so lifts never add up.
 */
#include "battle/scenery/MakeWave.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/world/MeshRenderer.h"

namespace tw {

namespace {

Vec2 SineAndCosine(float angle)
{
    return {std::sin(angle), std::cos(angle)};
}

} // namespace

TW_BEHAVIOUR(MakeWave, Behaviour)
{
    TW_FIELDS(scale, speed, waveDistance, distance);
}

float MakeWave::GetWaveYPos(const Place& place, Vec2 timePhase) const
{
    // Uses sin(a + b) = sin a * cos b + cos a * sin b, so each frame needs the sine and cosine of
    // the time just once, not per vertex.
    return scale * (place.phase.x * timePhase.y + place.phase.y * timePhase.x);
}

void MakeWave::Locate(const Mat4& toWorld)
{
    locatedAt = toWorld;
    places.clear();
    for (const Vec3& vertex : originalVertices) {
        const Vec3 world = toWorld * Vec4(vertex, 1);
        places.push_back({world, SineAndCosine((std::sin(world.x) + world.z) / waveDistance)});
    }
}

void MakeWave::Start()
{
    waterMesh = Ref<MeshRenderer>(Get<MeshRenderer>())->OwnMesh();
    for (const Vertex& vertex : waterMesh->Data().vertices) originalVertices.push_back(vertex.position);
    viewCamera = Camera::Main();
}

void MakeWave::FixedUpdate()
{
    unseen.Step(viewCamera.Get(), [this] { Lift(); });
}

void MakeWave::LateUpdate()
{
    unseen.CatchUp(viewCamera.Get(), [this] { Lift(); });
}

void MakeWave::Lift()
{
    if (originalVertices.empty() || !viewCamera) return;
    const Vec3 eye = viewCamera->GetNode().Position();
    const Mat4 toWorld = GetNode().WorldMatrix();
    // The places are worked out again only when the node's matrix has changed.
    if (locatedAt != toWorld) Locate(toWorld);
    const Vec2 timePhase = SineAndCosine(float(Time::Now()) * speed / waveDistance);
    // World up in the mesh's own space, which keeps the lift vertical and in world units. On a
    // node scaled by 2 it is (0, 0.5, 0).
    const Vec3 up = glm::inverse(toWorld)[1];
    MeshData& mesh = waterMesh->Edit();
    for (size_t i = 0; i < originalVertices.size(); ++i) {
        // Vertices at `distance` or farther from the eye lie flat.
        const float lift = glm::distance(places[i].world, eye) < distance ? GetWaveYPos(places[i], timePhase) : 0;
        mesh.vertices[i].position = originalVertices[i] + up * lift;
    }
    mesh.RecalculateNormals();
}

} // namespace tw
