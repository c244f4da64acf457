#include "engine/world/Renderer.h"

#include "core/Faults.h"

namespace tw {

namespace {
constexpr int RENDERERS_A_HANDOVER = 8;

long lookChanges = 0;

/// Lets a software renderer's threads start on what is queued, while this one prepares the rest.
void HandOver()
{
    if (Gpu::IsSoftware()) Gpu::HandOver();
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
    // The first is handed over at once, and then a few at a time, but only once the renderer's threads are through
    // with what they had: each hand-over makes them wait for each other at its end, and while they are busy it only
    // adds that wait. The last of them waits for what comes after, such as the UI: its work lies in few parts of the
    // screen, while theirs is spread over all of it, so each of the renderer's threads finds some to do until both
    // are done.
    bool due = false;
    for (int drawn = 0; const auto& entry : sorted) {
        Guarded([&] { entry.second->Draw(viewpoint); });
        due |= drawn++ % RENDERERS_A_HANDOVER == 0;
        if (due && (drawn == 1 || Gpu::HandedOverIsDrawn())) {
            HandOver();
            due = false;
        }
    }
}

} // namespace tw
