/*
 * Draws the cameras' pictures to the screen, through a smaller target that is then stretched when
 * the scale is below 1.
 */
#include "engine/world/WorldRenderer.h"

#include "engine/world/Camera.h"

namespace tw {

glm::ivec2 WorldRenderer::PictureSize() const
{
    const glm::ivec2 bound = RenderTarget::BoundSize();
    return scale >= 1 ? bound : RenderTarget::Fitted(Vec2(bound) * scale);
}

bool WorldRenderer::DrawAhead()
{
    const glm::ivec2 size = PictureSize();
    bool drawn = false;
    // `|=` does not stop at the first success, so every camera gets its turn.
    for (Camera* camera : Camera::OnScreen()) drawn |= camera->RenderAhead(size);
    return drawn;
}

void WorldRenderer::Draw()
{
    // Cameras with targets go first, so that those on screen can show their new pictures.
    for (Camera* camera : Camera::Active())
        if (camera->target) camera->target->Draw([camera] { camera->Render(); });

    const std::vector<Camera*> cameras = Camera::OnScreen();
    if (cameras.empty()) return Gpu::Clear(Color::BLACK);

    const auto renderAll = [&] {
        for (Camera* camera : cameras) camera->Render();
    };
    if (scale >= 1) {
        // At full scale the small target is not needed, so its memory is released.
        small.reset();
        return renderAll();
    }
    RenderTarget::Fit(small, PictureSize()).Draw(renderAll);
    DrawFullScreen(Material{"world/overlay WHOLE TEXTURED"}
                       .SetTexture("uTexture", small->ColorTexture())
                       .Set("uColor", Color::WHITE));
}

} // namespace tw
