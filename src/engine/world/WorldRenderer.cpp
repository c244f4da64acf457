#include "engine/world/WorldRenderer.h"

#include "engine/world/Camera.h"

namespace tw {

void WorldRenderer::Draw()
{
    for (Camera* camera : Camera::Active())
        if (camera->target) camera->target->Draw([camera] { camera->Render(); });

    const std::vector<Camera*> cameras = Camera::OnScreen();
    if (cameras.empty()) return Gpu::Clear(Color::BLACK);

    const auto renderAll = [&] {
        for (Camera* camera : cameras) camera->Render();
    };
    if (scale >= 1) {
        small.reset();
        return renderAll();
    }
    RenderTarget::Fit(small, Vec2(RenderTarget::BoundSize()) * scale).Draw(renderAll);
    DrawFullScreen(Material{"world/overlay WHOLE TEXTURED"}
                       .SetTexture("uTexture", small->ColorTexture())
                       .Set("uColor", Color::WHITE));
}

} // namespace tw
