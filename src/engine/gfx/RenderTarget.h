#pragma once

#include "engine/base/Math.h"
#include "engine/gfx/Texture.h"

namespace tw {

/// A texture, with a depth buffer if asked, that can be drawn into.
class RenderTarget {
public:
    RenderTarget(int width, int height, bool withDepth = true, TextureOptions options = {});

    /// One whose depth is a texture too.
    static RenderTarget WithDepthTexture(int width, int height, TextureOptions options = {});

    int Width() const { return color->Width(); }
    int Height() const { return color->Height(); }
    const std::shared_ptr<Texture>& ColorTexture() const { return color; }
    /// Null unless it was made WithDepthTexture.
    const std::shared_ptr<Texture>& DepthTexture() const { return depthTexture; }

    /// The target in the slot, made anew if there is none of that size.
    static RenderTarget& Fit(std::optional<RenderTarget>& slot, Vec2 size, bool withDepth = true);
    /// The pixels of the target that Fit makes for `size`.
    static glm::ivec2 Fitted(Vec2 size);

    /// Sends the drawing here from now on.
    void Bind();

    /// Sends the drawing here while the action runs, then back to where it went before.
    void Draw(const std::function<void()>& action);

    /// The same for a texture that is drawn into only once.
    static void DrawInto(Texture& texture, bool withDepth, const std::function<void()>& action);

    /// Keeps what is drawn into the bound target within that part of it, in shares of its width and height from its
    /// bottom left corner, until the Draw or DrawInto that bound it ends, a Gpu::Clear clears the whole of it, or this
    /// is called again without a part.
    static void LimitTo(const std::optional<Rect>& share);

    /// Takes the picture in whatever is bound, scaled to fit.
    void CopyFromBound();

    /// The pixels as they are stored, top row first.
    Bitmap Read();

    /// Sends the drawing to the window, which has that size in pixels.
    static void BindWindow(int width, int height);

    /// The size in pixels of whatever is bound, and its pixels.
    static glm::ivec2 BoundSize();
    static Bitmap ReadBound();
    /// The same for `count` rows from `first` up, counted from the bottom, which needs less memory than the whole.
    static Bitmap ReadBoundRows(int first, int count);

private:
    std::shared_ptr<Texture> color;
    bool withDepth;
    std::shared_ptr<Texture> depthTexture;
    GpuObject framebuffer;
    GpuObject depth;
};

} // namespace tw
