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
    // A backdrop that comes first is handed over at once, since it covers the screen and the renderer's threads can
    // paint it while the rest is prepared. The others go a few at a time, but only once those threads are through with
    // what they had: each hand-over makes them wait for each other at its end, and while they are busy it only adds
    // that wait. Handing over a small first renderer at once made the aquarium's frames slower. The last of them waits
    // for what comes after, such as the UI: its work lies in few parts of the screen, while theirs is spread over all
    // of it, so each of the renderer's threads finds some to do until both are done.
    bool due = false;
    for (int drawn = 0; const auto& [order, renderer] : sorted) {
        Guarded([&] { renderer->Draw(viewpoint); });
        if (drawn++ == 0) {
            if (order.first <= Material::BACKGROUND) HandOver();
            continue;
        }
        due |= (drawn - 1) % RENDERERS_A_HANDOVER == 0;
        if (due && Gpu::HandedOverIsDrawn()) {
            HandOver();
            due = false;
        }
    }
}

} // namespace tw
