/*
 * Draws the world as one camera sees it, and converts between screen and world points. Render
 * builds a viewpoint, clears, gathers the renderers that Sees admits, draws them and applies the
 * camera's effects last. With keepsStill, the renderers whose redrawEvery is not 0 go into a kept
 * picture that is laid first. ShowStill retakes that picture when its size, the view, the
 * lighting, the renderers or their looks change, and otherwise refreshes it a few renderers at a
 * time.
 */
#include "engine/world/Camera.h"

#include "core/Faults.h"
#include "core/Shutdown.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/gfx/Shapes.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/world/CameraEffects.h"
#include "engine/world/Light.h"
#include "engine/world/Programs.h"
#include "engine/world/Renderer.h"

#include <glm/gtc/matrix_transform.hpp>

namespace tw {

TW_BEHAVIOUR(Camera, Behaviour)
{
    TW_FIELDS(fieldOfView, depth, layers, background, nearClip, farClip, keepsStill);
}

struct Camera::Still {
    RenderTarget picture;
    Mat4 viewProjection;
    Lighting lighting;
    /// Each renderer, and where it stood.
    std::vector<std::pair<ObjectId, Mat4>> renderers;
    // What Renderer::LookChanges() returned when the picture was taken; another value now makes
    // the picture out of date.
    long lookChanges = 0;
    // Frames since the picture was last retaken, by which ShowStill shares out the redraws.
    long frames = 0;

    // The matrices are compared exactly, so even a tiny movement of the camera or a renderer calls
    // for a new picture. The viewpoint's time is not compared, as it advances by itself and would
    // force a new picture again and again.
    bool Shows(glm::ivec2 size, const Viewpoint& viewpoint, const std::vector<std::pair<ObjectId, Mat4>>& seen) const
    {
        return picture.Width() == size.x && picture.Height() == size.y &&
               viewProjection == viewpoint.projection * viewpoint.view && lighting == viewpoint.lighting &&
               renderers == seen && lookChanges == Renderer::LookChanges();
    }
};

namespace {
std::shared_ptr<Mesh> cover;
const ResetOnShutdown reset{cover};

/// What lays a still picture. It goes a while after the last camera that kept one is switched off.
constexpr std::string_view STILL_SHADER = "world/still";
constexpr float STILL_SHADER_KEPT_SECONDS = 2;

/// Covers the target in clip space, for the still picture.
Mesh& Cover()
{
    if (!cover)
        cover = std::make_shared<Mesh>(
            Shapes::Surface(1, 1, [](float u, float v) { return Vec3(2 * u - 1, 2 * v - 1, 0); }));
    return *cover;
}
} // namespace

std::vector<Camera*> Camera::OnScreen()
{
    std::vector<Camera*> cameras;
    // upper_bound inserts after equal depths, so ties keep the order of Active(): depths 2, 0, 0
    // come out as 0, 0, 2 with the earlier 0 still first.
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
    // The walk starts at the node itself, so a widget is refused as well as anything below one.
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
    // Keeps a point level with the camera from causing a division by zero; the returned z is the
    // unclamped one.
    const float ahead = std::abs(local.z) < LEAST_DEPTH ? LEAST_DEPTH : local.z;
    return {(Vec2(local) / (HalfView() * ahead) + 1.0f) * 0.5f * Canvas::Extent(), local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 screen) const
{
    // This is a point at distance 1, which screen.z then scales: the middle of the screen with a z
    // of 5 lands 5 units straight ahead.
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
    // translate multiplies on the right, so a world point is first shifted by the camera's
    // position and then turned. The node's scale plays no part.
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
    // The |= calls DrawAhead for each renderer even when drawn is already true, where || would
    // stop at the first success.
    for (Renderer* renderer : Seen()) Guarded([&] { drawn |= renderer->DrawAhead(viewpoint, size); });
    return drawn;
}

void Camera::Render()
{
    const Viewpoint viewpoint = ViewpointFor(RenderTarget::BoundSize());
    Gpu::Clear(background);
    std::vector<Renderer*> seen = Seen();
    if (keepsStill) {
        std::vector<Renderer*> slow;
        // Splits the list in one pass: a renderer with redrawEvery 0 stays in seen and is drawn
        // each frame, and the others move to slow.
        std::erase_if(seen, [&](Renderer* renderer) {
            if (renderer->redrawEvery == 0) return false;
            slow.push_back(renderer);
            return true;
        });
        if (!slow.empty()) ShowStill(slow, viewpoint);
    }
    Renderer::DrawAll(seen, viewpoint);
    if (auto* effects = Get<CameraEffects>(); effects && effects->Enabled()) effects->Apply();
}

void Camera::ShowStill(const std::vector<Renderer*>& renderers, const Viewpoint& viewpoint)
{
    const glm::ivec2 size = RenderTarget::BoundSize();
    std::vector<std::pair<ObjectId, Mat4>> seen;
    for (const Renderer* renderer : renderers)
        seen.emplace_back(renderer->Identity(), renderer->GetNode().WorldMatrix());
    const bool retaken = !still || !still->Shows(size, viewpoint, seen);
    if (retaken) {
        // Fresh memory is dear, since the driver clears it, so a picture of the same size is taken over.
        if (!still || still->picture.Width() != size.x || still->picture.Height() != size.y)
            still = std::make_shared<Still>(
                Still{.picture = RenderTarget::WithDepthTexture(size.x, size.y, {.smooth = false})});
        still->viewProjection = viewpoint.projection * viewpoint.view;
        still->lighting = viewpoint.lighting;
        still->renderers = std::move(seen);
        still->lookChanges = Renderer::LookChanges();
        still->frames = 0;
        still->picture.Draw([&] {
            // The picture may be one taken over from an earlier view, so it is cleared even when
            // the camera has no background.
            Gpu::Clear(background.value_or(Color::CLEAR));
            Renderer::DrawAll(renderers, viewpoint);
        });
    }
    const Material lay = Material{.shader = std::string(STILL_SHADER), .cull = Material::Cull::NONE, .depthTest = false}
                             .SetTexture("uColor", still->picture.ColorTexture())
                             .SetTexture("uDepth", still->picture.DepthTexture());
    DrawMesh(Cover(), lay, Mat4(1), viewpoint);
    if (retaken) return;

    // Each is drawn afresh in its turn, a few frames apart from the others: over the picture and against its depth,
    // which leaves what stands before it as it was. That is done after the picture has been laid, for the frames to
    // come: a software renderer paints it while the rest of this frame is gathered, whereas laying a picture that is
    // still being painted would wait for it.
    const long frame = ++still->frames;
    std::vector<Renderer*> due;
    for (size_t i = 0; i < renderers.size(); ++i) {
        const int every = renderers[i]->redrawEvery;
        // The index staggers the turns: with three renderers and an interval of 3, frame 1 redraws
        // index 2, frame 2 index 1 and frame 3 index 0. A negative interval gets no turn and waits
        // for the next retake.
        if (every > 0 && (frame + long(i)) % every == 0) due.push_back(renderers[i]);
    }
    if (!due.empty()) still->picture.Draw([&] { Renderer::DrawAll(due, viewpoint); });
}

void Camera::OnDisable()
{
    // Only a camera that held a picture asks for the shader to be forgotten. The picture goes too,
    // so the camera takes a new one when it next needs it.
    if (std::exchange(still, nullptr)) ForgetProgramsOnceIdle({std::string(STILL_SHADER)}, STILL_SHADER_KEPT_SECONDS);
}

} // namespace tw
