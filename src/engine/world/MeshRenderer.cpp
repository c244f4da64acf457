/*
 * Draws meshes and sprites at their nodes. A MeshRenderer passes its mesh and material straight to
 * DrawMesh, and markup can fill both from attributes. A SpriteRenderer first turns its sprite into
 * a texture on a quad, which it keeps until SetSprite brings a different sprite.
 */
#include "engine/world/MeshRenderer.h"

#include "engine/gfx/Shapes.h"
#include "engine/markup/Binder.h"

#include <glm/gtx/transform.hpp>

namespace tw {

namespace {
MeshData UnitShape(std::string_view name)
{
    static constexpr Vec2 CYLINDER[] = {{0, -0.5f},   {0.5f, -0.5f}, {0.5f, -0.5f},
                                        {0.5f, 0.5f}, {0.5f, 0.5f},  {0, 0.5f}};
    if (name == "BOX") return Shapes::Box(Vec3(1));
    if (name == "SPHERE") return Shapes::Sphere(0.5f);
    if (name == "CYLINDER") return Shapes::Lathe(CYLINDER);
    if (name == "QUAD") return Shapes::Quad(Vec2(1));
    // RefuseValue must not return, since there is no mesh to give back for an unknown name.
    RefuseValue(name, "BOX, SPHERE, CYLINDER or QUAD");
}
} // namespace

TW_BEHAVIOUR(MeshRenderer, Behaviour)
{
    using Text = std::string_view;
    bind.Copied(&MeshRenderer::mesh, &MeshRenderer::material);
    bind.Attribute("shape", [](MeshRenderer& self, Text text) { self.mesh = std::make_shared<Mesh>(UnitShape(text)); });
    bind.Attribute("color", [](MeshRenderer& self, Text text) { self.SetColor(ParseValue<Color>(text)); });
    bind.Attribute("gloss",
                   [](MeshRenderer& self, Text text) { self.material.Set("uGloss", ParseValue<float>(text)); });
    bind.Attribute("shader", [](MeshRenderer& self, Text text) { self.material.shader = text; });
    bind.Attribute("queue", [](MeshRenderer& self, Text text) { self.material.queue = ParseValue<int>(text); });
    bind.Attribute("blend",
                   [](MeshRenderer& self, Text text) { self.material.Translucent(ParseValue<Material::Blend>(text)); });
}

const std::shared_ptr<Mesh>& MeshRenderer::OwnMesh()
{
    // The count is 0 without a mesh, which gives an empty one, and above 1 when others hold it,
    // which gives a copy. A caller that keeps the returned pointer makes the next call copy again.
    if (mesh.use_count() != 1) mesh = std::make_shared<Mesh>(mesh ? mesh->Data() : MeshData());
    return mesh;
}

void MeshRenderer::Draw(const Viewpoint& viewpoint)
{
    if (mesh) DrawMesh(*mesh, material, GetNode().WorldMatrix(), viewpoint);
}

TW_BEHAVIOUR(SpriteRenderer, Behaviour)
{
    TW_FIELDS(sprite, color, height, resolution);
}

void SpriteRenderer::SetSprite(Sprite value)
{
    // Dropping the material makes the next Draw paint the new sprite; setting an equal one keeps
    // the texture.
    if (sprite != value) material.reset();
    sprite = std::move(value);
}

void SpriteRenderer::Draw(const Viewpoint& viewpoint)
{
    if (!sprite) return;
    // A sprite of 200 by 100 gives (2, 1), so at a resolution of 256 it is painted 512 by 256.
    const Vec2 proportions = sprite.NativeSize() / sprite.NativeSize().y;
    if (!material) {
        // The painter holds its own copies of the sprite and the size, so it does not depend on
        // this renderer.
        const auto paint = [shown = sprite, pixels = proportions * float(resolution)] { return shown.Render(pixels); };
        material = Material{"world/sprite"}.SetTexture("uTexture", Texture::Painted(paint)).Translucent();
        material->cull = Material::Cull::NONE;
        quad = Mesh(Shapes::Quad(proportions));
    }
    // Colour and height are applied at each draw, so changing them needs no new texture.
    DrawMesh(quad, material->Set("uColor", color), GetNode().WorldMatrix() * glm::scale(Vec3(height)), viewpoint);
}

} // namespace tw
