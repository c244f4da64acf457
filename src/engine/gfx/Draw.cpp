#include "engine/gfx/Draw.h"

#include "engine/gfx/RenderTarget.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

namespace tw {

namespace {
constexpr int SUPERSAMPLING = 2;

void Switch(GLenum capability, bool on)
{
    on ? glEnable(capability) : glDisable(capability);
}

void ApplyBlend(Material::Blend blend)
{
    using enum Material::Blend;
    Switch(GL_BLEND, blend != NONE);
    if (blend == ADD)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(blend == ALPHA ? GL_SRC_ALPHA : GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                            GL_ONE_MINUS_SRC_ALPHA);
}

void ApplyViewpoint(const Shader& shader, const Viewpoint& viewpoint)
{
    const Lighting& lighting = viewpoint.lighting;
    shader.Set("uView", viewpoint.view);
    shader.Set("uProjection", viewpoint.projection);
    shader.Set("uViewProjection", viewpoint.projection * viewpoint.view);
    shader.Set("uEye", viewpoint.Eye());
    shader.Set("uTime", viewpoint.time);
    shader.Set("uToSun", glm::normalize(lighting.toSun));
    shader.Set("uSunColor", lighting.sun);
    shader.Set("uSkyColor", lighting.sky);
    shader.Set("uGroundColor", lighting.ground);
    shader.Set("uFog", lighting.fog.WithAlpha(lighting.fogDensity));
    shader.Set("uWater", lighting.water);
    if (shader.Has("uTargetSize")) shader.Set("uTargetSize", Vec2(RenderTarget::BoundSize()));
}

const Shader& ApplyMaterial(const Material& material, const Viewpoint& viewpoint)
{
    // A texture may draw in order to fill itself, so all of them exist before any state is set.
    for (const auto& [sampler, texture] : material.textures) texture->Id();

    const Shader& shader = Shader::Named(material.shader);
    shader.Use();
    ApplyViewpoint(shader, viewpoint);
    for (const auto& [name, value] : material.uniforms) shader.Set(name, value);
    int unit = 0;
    for (const auto& [sampler, texture] : material.textures) {
        texture->Bind(unit);
        shader.Set(sampler, unit++);
    }
    const bool maySink = material.sinks && material.blend == Material::Blend::NONE && viewpoint.lighting.water.a > 0 &&
                         shader.Has("uWater");
    ApplyBlend(maySink ? Material::Blend::ALPHA : material.blend);
    return shader;
}

/// The mean of a block of premultiplied pixels, with straight alpha.
Color MeanOfBlock(const Bitmap& large, int left, int top)
{
    Color sum = Color::CLEAR;
    for (int y = 0; y < SUPERSAMPLING; ++y)
        for (int x = 0; x < SUPERSAMPLING; ++x) sum = sum + large.Get(left + x, top + y);
    return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a / (SUPERSAMPLING * SUPERSAMPLING)) : Color::CLEAR;
}
} // namespace

Viewpoint Viewpoint::LookAt(Vec3 eye, Vec3 target, float fieldOfView, float aspect, float near, float far)
{
    return {glm::translate(glm::mat4_cast(glm::inverse(LookRotation(target - eye))), -eye),
            glm::perspective(glm::radians(fieldOfView), aspect, near, far)};
}

Vec3 Viewpoint::Eye() const
{
    return -Vec3(view[3]) * glm::mat3(view);
}

void DrawMesh(Mesh& mesh, const Material& material, const Mat4& model, const Viewpoint& viewpoint, IndexRange range)
{
    if (mesh.IsEmpty()) return;
    ApplyMaterial(material, viewpoint).Set("uModel", model);
    Switch(GL_CULL_FACE, material.cull != Material::Cull::NONE);
    glCullFace(material.cull == Material::Cull::FRONT ? GL_FRONT : GL_BACK);
    glFrontFace(glm::determinant(model) < 0 ? GL_CCW : GL_CW);
    Switch(GL_DEPTH_TEST, material.depthTest || material.depthWrite);
    glDepthFunc(material.depthTest ? GL_LEQUAL : GL_ALWAYS);
    glDepthMask(material.depthWrite);
    mesh.Submit(range);
}

void DrawFullScreen(const Material& material, const Viewpoint& viewpoint)
{
    ApplyMaterial(material, viewpoint);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    Gpu::CountDrawCall();
}

void LetGoOfFinishedWork()
{
    // The fills are handed over faster than the driver's threads take them up, so that all of them are under way at
    // once and it takes a part of its own for each. They are small, since those parts keep their target until reused.
    constexpr int FILLS = 12;
    constexpr int FILL_SIDE = 128;
    if (Gpu::IsSoftware()) {
        RenderTarget target(FILL_SIDE, FILL_SIDE, false);
        const Material fill = Material{"world/overlay WHOLE"}.Set("uColor", Color::BLACK);
        for (int i = 0; i < FILLS; ++i) {
            target.Draw([&] { DrawFullScreen(fill); });
            Gpu::Flush();
        }
    }
    Gpu::Finish();
}

Bitmap DrawToBitmap(int width, int height, const std::function<void()>& action)
{
    RenderTarget target(width * SUPERSAMPLING, height * SUPERSAMPLING);
    target.Draw([&] {
        Gpu::Clear(Color::CLEAR);
        action();
    });
    const Bitmap large = target.Read();
    Bitmap bitmap(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap.Set(x, y, MeanOfBlock(large, x * SUPERSAMPLING, y * SUPERSAMPLING));
    return bitmap;
}

} // namespace tw
