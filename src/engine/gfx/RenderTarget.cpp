#include "engine/gfx/RenderTarget.h"

#include <GLES3/gl3.h>

#include <array>

namespace tw {

namespace {
/// Puts the framebuffer, the viewport and the scissor test back as it found them.
class SavedTarget {
public:
    SavedTarget() : scissor(glIsEnabled(GL_SCISSOR_TEST))
    {
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &framebuffer);
        glGetIntegerv(GL_VIEWPORT, viewport.data());
        glDisable(GL_SCISSOR_TEST);
    }

    SavedTarget(const SavedTarget&) = delete;

    ~SavedTarget()
    {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glViewport(viewport[0], viewport[1], viewport[2], viewport[3]);
        if (scissor)
            glEnable(GL_SCISSOR_TEST);
        else
            glDisable(GL_SCISSOR_TEST);
    }

private:
    GLint framebuffer = 0;
    std::array<GLint, 4> viewport{};
    bool scissor;
};

/// Makes and binds a framebuffer over the texture, and over a depth texture if there is one.
void Attach(Texture& texture, bool withDepth, GpuObject& framebuffer, GpuObject& depth, Texture* depthTexture = nullptr)
{
    const GLuint color = texture.Id();
    framebuffer = GpuObject(GpuObject::Kind::FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    if (depthTexture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture->Id(), 0);
    } else if (withDepth) {
        depth = GpuObject(GpuObject::Kind::RENDERBUFFER);
        glBindRenderbuffer(GL_RENDERBUFFER, depth.Id());
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, texture.Width(), texture.Height());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth.Id());
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error("the graphics driver cannot draw into a texture of that size and format");
}
} // namespace

RenderTarget::RenderTarget(int width, int height, bool withDepth, TextureOptions options)
    : color(std::make_shared<Texture>(std::max(width, 1), std::max(height, 1), options)), withDepth(withDepth)
{}

RenderTarget RenderTarget::WithDepthTexture(int width, int height, TextureOptions options)
{
    RenderTarget target(width, height, true, options);
    target.depthTexture = std::make_shared<Texture>(target.Width(), target.Height(),
                                                    TextureOptions{.format = TextureOptions::Format::DEPTH});
    return target;
}

glm::ivec2 RenderTarget::Fitted(Vec2 size)
{
    return glm::max(size, 1.0f);
}

RenderTarget& RenderTarget::Fit(std::optional<RenderTarget>& slot, Vec2 size, bool withDepth)
{
    const glm::ivec2 pixels = Fitted(size);
    if (!slot || slot->Width() != pixels.x || slot->Height() != pixels.y) slot.emplace(pixels.x, pixels.y, withDepth);
    return *slot;
}

void RenderTarget::Bind()
{
    if (!framebuffer) Attach(*color, withDepth, framebuffer, depth, depthTexture.get());
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, Width(), Height());
}

void RenderTarget::Draw(const std::function<void()>& action)
{
    const SavedTarget saved;
    Bind();
    action();
}

void RenderTarget::DrawInto(Texture& texture, bool withDepth, const std::function<void()>& action)
{
    const SavedTarget saved;
    GpuObject framebuffer;
    GpuObject depth;
    Attach(texture, withDepth, framebuffer, depth);
    glViewport(0, 0, texture.Width(), texture.Height());
    action();
}

void RenderTarget::LimitTo(const std::optional<Rect>& share)
{
    if (!share) return glDisable(GL_SCISSOR_TEST);
    const Vec2 size = BoundSize();
    const glm::ivec2 from = glm::clamp(glm::ivec2(glm::floor(share->min * size)), glm::ivec2(0), glm::ivec2(size));
    const glm::ivec2 to = glm::clamp(glm::ivec2(glm::ceil(share->max * size)), from, glm::ivec2(size));
    glScissor(from.x, from.y, to.x - from.x, to.y - from.y);
    glEnable(GL_SCISSOR_TEST);
}

void RenderTarget::CopyFromBound()
{
    GLint source = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &source);
    const glm::ivec2 size = BoundSize();
    Draw([&] {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, Width(), Height(), GL_COLOR_BUFFER_BIT, GL_LINEAR);
    });
}

Bitmap RenderTarget::Read()
{
    Bitmap bitmap;
    Draw([&] { bitmap = ReadBound(); });
    return bitmap;
}

void RenderTarget::BindWindow(int width, int height)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
}

glm::ivec2 RenderTarget::BoundSize()
{
    std::array<GLint, 4> viewport{};
    glGetIntegerv(GL_VIEWPORT, viewport.data());
    return {viewport[2], viewport[3]};
}

Bitmap RenderTarget::ReadBound()
{
    return ReadBoundRows(0, BoundSize().y);
}

Bitmap RenderTarget::ReadBoundRows(int first, int count)
{
    const int width = BoundSize().x;
    Bitmap bitmap(width, count);
    glReadPixels(0, first, width, count, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    for (int y = 0; y < count / 2; ++y)
        std::swap_ranges(bitmap.At(0, y), bitmap.At(0, y + 1), bitmap.At(0, count - 1 - y));
    return bitmap;
}

} // namespace tw
