#include "engine/world/Renderer.h"

#include "core/Faults.h"

namespace tw {

void Renderer::DrawAll(const std::vector<Renderer*>& renderers, const Viewpoint& viewpoint)
{
    std::multimap<std::pair<int, float>, Renderer*> sorted;
    const Vec3 eye = viewpoint.Eye();
    for (Renderer* renderer : renderers) {
        const int queue = renderer->Queue();
        const float distance = queue >= Material::TRANSPARENT ? glm::distance(eye, renderer->GetNode().Position()) : 0;
        sorted.emplace(std::pair(queue, -distance), renderer);
    }
    for (const auto& entry : sorted) Guarded([&] { entry.second->Draw(viewpoint); });
}

} // namespace tw
