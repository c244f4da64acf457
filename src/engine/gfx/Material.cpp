#include "engine/gfx/Material.h"

namespace tw {

namespace {
Material Tinted(std::string shader, Color color, std::shared_ptr<Texture> texture)
{
    Material material{std::move(shader)};
    material.Set("uColor", color);
    if (texture) material.SetTexture("uTexture", std::move(texture)).shader += " TEXTURED";
    return material;
}
} // namespace

Material Material::Standard(Color color, float gloss, std::shared_ptr<Texture> texture)
{
    return Tinted("standard", color, std::move(texture))
        .Set("uGloss", gloss)
        .Set("uMetal", 0.0f)
        .Set("uEmission", Color::BLACK);
}

Material Material::Unlit(Color color, std::shared_ptr<Texture> texture)
{
    return Tinted("unlit", color, std::move(texture));
}

Material& Material::Set(std::string_view uniform, Uniform value)
{
    uniforms.insert_or_assign(std::string(uniform), std::move(value));
    return *this;
}

Material& Material::SetTexture(std::string_view sampler, std::shared_ptr<Texture> texture)
{
    textures.insert_or_assign(std::string(sampler), std::move(texture));
    return *this;
}

Material& Material::Translucent(Blend how)
{
    blend = how;
    depthWrite = false;
    queue = TRANSPARENT;
    return *this;
}

} // namespace tw
