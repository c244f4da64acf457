#include "battle/scenery/MakeWave.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/world/MeshRenderer.h"

namespace tw {

TW_BEHAVIOUR(MakeWave, Behaviour)
{
    TW_FIELDS(scale, speed, waveDistance, distance);
}

float MakeWave::GetWaveYPos(float x, float z) const
{
    return scale * std::sin((std::sin(x) + float(Time::Now()) * speed + z) / waveDistance);
}

void MakeWave::Start()
{
    waterMesh = Ref<MeshRenderer>(Get<MeshRenderer>())->OwnMesh();
    for (const Vertex& vertex : waterMesh->Data().vertices) originalVertices.push_back(vertex.position);
    viewCamera = Camera::Main();
}

void MakeWave::FixedUpdate()
{
    if (originalVertices.empty() || !viewCamera) return;
    const Vec3 eye = viewCamera->GetNode().Position();
    const Mat4 toWorld = GetNode().WorldMatrix();
    const Vec3 up = glm::inverse(toWorld)[1];
    MeshData& mesh = waterMesh->Edit();
    for (size_t i = 0; i < originalVertices.size(); ++i) {
        const Vec3 world = toWorld * Vec4(originalVertices[i], 1);
        const float lift = glm::distance(world, eye) < distance ? GetWaveYPos(world.x, world.z) : 0;
        mesh.vertices[i].position = originalVertices[i] + up * lift;
    }
    mesh.RecalculateNormals();
}

} // namespace tw
