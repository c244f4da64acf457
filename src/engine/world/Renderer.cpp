#include "engine/world/Renderer.h"

#include "core/Faults.h"

#include <GLES3/gl3.h>

namespace tw {

namespace {
constexpr int RENDERERS_A_HANDOVER = 8;

/// Lets a software renderer's threads start on what is queued, while this one prepares the rest.
void HandOver()
{
    if (Gpu::IsSoftware()) glFlush();
}
} // namespace

void Renderer::DrawAll(const std::vector<Renderer*>& renderers, const Viewpoint& viewpoint)
{
    std::multimap<std::pair<int, float>, Renderer*> sorted;
    const Vec3 eye = viewpoint.Eye();
    for (Renderer* renderer : renderers) {
        const int queue = renderer->Queue();
        const float distance = queue >= Material::TRANSPARENT ? glm::distance(eye, renderer->GetNode().Position()) : 0;
        sorted.emplace(std::pair(queue, -distance), renderer);
    }
    for (int drawn = 0; const auto& entry : sorted) {
        Guarded([&] { entry.second->Draw(viewpoint); });
        if (drawn++ % RENDERERS_A_HANDOVER == 0) HandOver();
    }
    HandOver();
}

} // namespace tw
