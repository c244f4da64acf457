#include "engine/world/Renderer.h"

#include "core/Faults.h"

#include <GLES3/gl3.h>

namespace tw {

namespace {
constexpr int RENDERERS_A_HANDOVER = 8;

long lookChanges = 0;

/// Lets a software renderer's threads start on what is queued, while this one prepares the rest.
void HandOver()
{
    if (Gpu::IsSoftware()) glFlush();
}
} // namespace

void Renderer::LookChanged()
{
    ++lookChanges;
}

long Renderer::LookChanges()
{
    return lookChanges;
}

void Renderer::DrawAll(const std::vector<Renderer*>& renderers, const Viewpoint& viewpoint)
{
    std::multimap<std::pair<int, float>, Renderer*> sorted;
    const Vec3 eye = viewpoint.Eye();
    for (Renderer* renderer : renderers) {
        const int queue = renderer->Queue();
        const float distance = queue >= Material::TRANSPARENT ? glm::distance(eye, renderer->GetNode().Position()) : 0;
        sorted.emplace(std::pair(queue, -distance), renderer);
    }
    // The last of them waits for what comes after, such as the UI: its work lies in few parts of the screen, while
    // theirs is spread over all of it, so each of the renderer's threads finds some to do until both are done.
    for (int drawn = 0; const auto& entry : sorted) {
        Guarded([&] { entry.second->Draw(viewpoint); });
        if (drawn++ % RENDERERS_A_HANDOVER == 0) HandOver();
    }
}

} // namespace tw
