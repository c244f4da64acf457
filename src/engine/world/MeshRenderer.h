#pragma once

#include "engine/paint/Sprite.h"
#include "engine/world/Renderer.h"

namespace tw {

/// Draws one mesh with one material at its node. Copies share the mesh, and each has its own material.
class MeshRenderer : public Renderer {
public:
    static void Declare(Binder<MeshRenderer>& bind);

    MeshRenderer() = default;
    MeshRenderer(std::shared_ptr<Mesh> mesh, Material material) : mesh(std::move(mesh)), material(std::move(material))
    {}

    void SetColor(Color color)
    {
        material.Set("uColor", color);
        if (redrawEvery != 0) LookChanged();
    }

    /// The mesh, to be edited: made anew if there is none, and copied first if it is shared.
    const std::shared_ptr<Mesh>& OwnMesh();

    int Queue() const override { return material.queue; }
    void Draw(const Viewpoint& viewpoint) override;

    /// Nothing is drawn without one.
    std::shared_ptr<Mesh> mesh;
    Material material = Material::Standard();
};

/// A sprite standing in the world: fogged but not lit, facing -z, centred on its node and `height` tall.
class SpriteRenderer : public Renderer {
public:
    static void Declare(Binder<SpriteRenderer>& bind);

    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(Sprite value);
    void SetColor(Color value) { color = value; }

    int Queue() const override { return Material::TRANSPARENT; }
    void Draw(const Viewpoint& viewpoint) override;

    Color color;
    float height = 1;
    /// How many pixels tall the sprite is rendered.
    int resolution = 256;

private:
    Sprite sprite;
    Mesh quad;
    std::optional<Material> material;
};

} // namespace tw
