#include "engine/world/Camera.h"

#include "core/Faults.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/world/CameraEffects.h"
#include "engine/world/Light.h"
#include "engine/world/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tw {

TW_BEHAVIOUR(Camera, Behaviour)
{
    TW_FIELDS(fieldOfView, depth, layers, background, nearClip, farClip);
}

std::vector<Camera*> Camera::OnScreen()
{
    std::vector<Camera*> cameras;
    for (Camera* camera : Active())
        if (!camera->target)
            cameras.insert(std::ranges::upper_bound(cameras, camera->depth, {}, &Camera::depth), camera);
    return cameras;
}

Camera* Camera::Main()
{
    const std::vector<Camera*> cameras = OnScreen();
    return cameras.empty() ? nullptr : cameras.front();
}

bool Camera::Sees(const Node& node) const
{
    if (!layers.empty() && std::ranges::count(layers, node.Layer()) == 0) return false;
    for (const Node* above = &node; above; above = above->Parent())
        if (above->IsWidget()) return false;
    return true;
}

Vec2 Camera::HalfView() const
{
    const Vec2 screen = Canvas::Extent();
    return Vec2(screen.x / screen.y, 1) * std::tan(glm::radians(fieldOfView) / 2);
}

Vec3 Camera::WorldToScreen(Vec3 world) const
{
    constexpr float LEAST_DEPTH = 1e-4f;
    const Vec3 local = glm::inverse(GetNode().Rotation()) * (world - GetNode().Position());
    const float ahead = std::abs(local.z) < LEAST_DEPTH ? LEAST_DEPTH : local.z;
    return {(Vec2(local) / (HalfView() * ahead) + 1.0f) * 0.5f * Canvas::Extent(), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const
{
    const Vec3 local((Vec2(screen) / Canvas::Extent() * 2.0f - 1.0f) * HalfView(), 1);
    return GetNode().Position() + GetNode().Rotation() * (local * screen.z);
}

Ray Camera::ScreenToRay(Vec2 screen) const
{
    const Vec3 origin = GetNode().Position();
    return {origin, glm::normalize(ScreenToWorld({screen, 1}) - origin)};
}

Lighting Camera::GatherLighting() const
{
    Lighting lighting;
    if (const Fog& fog = Fog::Current(); fog.enabled) {
        lighting.fog = fog.color;
        lighting.fogDensity = fog.density;
    }
    for (const Light* light : Light::Active())
        if (Sees(light->GetNode())) light->ApplyTo(lighting);
    return lighting;
}

Viewpoint Camera::ViewpointFor(Vec2 size) const
{
    return {glm::translate(glm::mat4_cast(glm::inverse(GetNode().Rotation())), -GetNode().Position()),
            glm::perspective(glm::radians(fieldOfView), size.x / size.y, nearClip, farClip), GatherLighting(),
            float(Time::Now())};
}

std::vector<Renderer*> Camera::Seen() const
{
    std::vector<Renderer*> seen = Renderer::Active();
    std::erase_if(seen, [this](const Renderer* renderer) { return !Sees(renderer->GetNode()); });
    return seen;
}

bool Camera::RenderAhead(glm::ivec2 size)
{
    const Viewpoint viewpoint = ViewpointFor(size);
    bool drawn = false;
    for (Renderer* renderer : Seen()) Guarded([&] { drawn |= renderer->DrawAhead(viewpoint, size); });
    return drawn;
}

void Camera::Render()
{
    const Viewpoint viewpoint = ViewpointFor(RenderTarget::BoundSize());
    Gpu::Clear(background);
    Renderer::DrawAll(Seen(), viewpoint);
    if (auto* effects = Get<CameraEffects>(); effects && effects->Enabled()) effects->Apply();
}

} // namespace tw
