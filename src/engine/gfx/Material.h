#pragma once

#include "core/Enum.h"
#include "engine/gfx/Shader.h"
#include "engine/gfx/Texture.h"

#include <map>
#include <memory>
#include <string>

namespace tw {

/// How a surface is drawn: a shader, its inputs and the state around it. Plain data, cheap to copy.
struct Material {
    /// ALPHA takes straight alpha from the shader. Blending always leaves premultiplied colours in the target.
    enum class Blend { NONE, ALPHA, PREMULTIPLIED, ADD };
    enum class Cull { BACK, FRONT, NONE };

    /// Queues are drawn in rising order; from TRANSPARENT on, far things are drawn before near ones.
    static constexpr int BACKGROUND = 1000;
    static constexpr int OPAQUE = 2000;
    static constexpr int TRANSPARENT = 3000;
    static constexpr int OVERLAY = 4000;

    /// As Shader::Named takes it.
    std::string shader;
    std::map<std::string, Uniform, std::less<>> uniforms;
    std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures;
    Blend blend = Blend::NONE;
    Cull cull = Cull::BACK;
    bool depthTest = true;
    bool depthWrite = true;
    int queue = OPAQUE;
    /// Whether the surface may go below the water, where an opaque one is blended so that it can fade from sight.
    /// Clear it for something that never goes under, which is then drawn opaque, at less cost.
    bool sinks = true;

    /// Lit and fogged: vertex colour times `color` times the texture, if there is one. A `gloss` of 0 is matt, and
    /// 1 looks wet. The uniform "uMetal" (0 to 1) tints the highlights, and "uEmission" adds a colour.
    static Material Standard(Color color = {}, float gloss = 0.3f, std::shared_ptr<Texture> texture = {});

    /// Vertex colour times `color` times the texture, if there is one.
    static Material Unlit(Color color = {}, std::shared_ptr<Texture> texture = {});

    Material& Set(std::string_view uniform, Uniform value);
    Material& SetTexture(std::string_view sampler, std::shared_ptr<Texture> texture);

    /// Blends over what lies behind, after the opaque things and without hiding anything.
    Material& Translucent(Blend how = Blend::ALPHA);
};

TW_ENUM_NAMES(Material::Blend, NONE, ALPHA, PREMULTIPLIED, ADD)
TW_ENUM_NAMES(Material::Cull, BACK, FRONT, NONE)

} // namespace tw
