#pragma once

#include "engine/gfx/Draw.h"
#include "engine/scene/Node.h"
#include "engine/world/Roster.h"

namespace tw {

class RenderTarget;
class Renderer;

struct Ray {
    Vec3 origin;
    /// Of length 1.
    Vec3 direction;
};

/// Looks along its node's forward axis. Screen points are in canvas units from the bottom left, like the pointer's.
class Camera : public Behaviour, public Roster<Camera> {
public:
    static void Declare(Binder<Camera>& bind);

    /// The cameras that draw to the screen, in the order they do.
    static std::vector<Camera*> OnScreen();

    /// The first of those; none when all are off.
    static Camera* Main();

    /// From the bottom of the picture to its top, in degrees.
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }

    /// Whether the node is on one of its layers and a part of the world, which nothing below a widget is.
    bool Sees(const Node& node) const;

    /// The z is the distance ahead of the camera, and negative behind it.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Ray ScreenToRay(Vec2 screen) const;

    /// Draws what it sees, and then its effects, into whatever is bound.
    void Render();

    /// Lets what it sees draw ahead for a Render into a target of `size`; see Renderer::DrawAhead. False if none did.
    bool RenderAhead(glm::ivec2 size);

    /// Cameras draw in rising order of this, each over the ones before.
    int depth = 0;
    /// Empty for all layers.
    std::vector<int> layers;
    /// Without one, it draws over what is there: the cameras before it, or its own backdrop.
    std::optional<Color> background;
    float nearClip = 0.1f;
    float farClip = 1000;
    /// With one, it draws there and not to the screen.
    std::shared_ptr<RenderTarget> target;
    /// Whether it keeps a picture of what it sees that changes slowly (Renderer::redrawEvery), with its depth, and lays
    /// that under the rest for as long as its view stays where it is. A software renderer, which charges for every
    /// pixel of every layer, gains most from it.
    bool keepsStill = false;

private:
    /// What the still picture was taken of.
    struct Still;

    void OnDisable() override;

    /// Half the picture's width and height at a distance of 1.
    Vec2 HalfView() const;
    Lighting GatherLighting() const;
    Viewpoint ViewpointFor(Vec2 size) const;
    std::vector<Renderer*> Seen() const;
    /// Lays the still picture of those over the bound target, and then brings it up to date for the frames to come.
    void ShowStill(const std::vector<Renderer*>& renderers, const Viewpoint& viewpoint);

    float fieldOfView = 60;
    std::shared_ptr<Still> still;
};

} // namespace tw
