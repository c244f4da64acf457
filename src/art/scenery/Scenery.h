#pragma once

#include "art/scenery/Panorama.h"
#include "engine/world/Light.h"
#include "engine/world/MeshRenderer.h"

namespace tw {

/// Shows the map whose `recipe` it names. The water is the plane y = 0.
class Scenery : public Renderer {
public:
    static void Declare(Binder<Scenery>& bind);

    const MapRecipe& Recipe() const { return panorama->Recipe(); }

    int Queue() const override { return Material::BACKGROUND; }
    void Draw(const Viewpoint& viewpoint) override { panorama->Draw(viewpoint); }
    bool DrawAhead(const Viewpoint& viewpoint, glm::ivec2 size) override
    {
        return panorama->DrawAhead(viewpoint, size);
    }

private:
    void CopyState(const Component& original, const CopyMap&) override;
    void Update() override
    {
        if (panorama) panorama->ForgetUnseenWater();
    }

    std::optional<Panorama> panorama;
};

/// Lights the scene as the recipe of the Scenery above it says.
class SceneryLight : public Light {
public:
    static void Declare(Binder<SceneryLight>& bind);

    void ApplyTo(Lighting& lighting) const override { lighting = GetInParent<Scenery>()->Recipe().lighting; }
};

/// One layer of the near props of the Scenery above it, as a mesh in world coordinates, of which a view draws the
/// copies before it. Behaviours that lift the water may move the mesh's vertices up or down by up to a metre, and must
/// leave its triangles as they are.
class SceneryProps : public MeshRenderer {
public:
    static void Declare(Binder<SceneryProps>& bind);

    void Draw(const Viewpoint& viewpoint) override;

private:
    /// One copy of a prop in the mesh.
    struct Placed {
        IndexRange triangles;
        /// In the node's coordinates, as far as the water may lift it.
        Bounds bounds;
    };

    void Awake() override;
    /// Draws the copies whose boxes, or their reflections, reach into the view; neighbours in the mesh in one call.
    void DrawInView(const Material& drawn, const Viewpoint& viewpoint, bool reflected);

    PropLayer props = PropLayer::STANDING;
    std::vector<Placed> placed;
};

} // namespace tw
