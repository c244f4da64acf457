#pragma once

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Gpu.h"

#include <functional>
#include <memory>
#include <span>

namespace tw {

struct Material;

struct TextureOptions {
    /// FLOAT has four channels of half precision; it can be baked into and sampled, but not given pixels. DEPTH is
    /// a depth buffer, which is read as the nearest texel's red.
    enum class Format { RGBA, RED, FLOAT, DEPTH };

    Format format = Format::RGBA;
    bool repeatU = false;
    bool repeatV = false;
    bool mipmaps = false;
    bool smooth = true;
    /// Reading only the nearest mipmap halves the cost of a read, and may show where one gives way to the next.
    bool blendMipmaps = true;
};

/// A picture on the graphics side, made when it is first bound. A bitmap's top row lies at v = 0; of a picture that
/// was drawn into the texture it is the bottom row.
class Texture {
public:
    /// Gives a texture its first contents.
    using Recipe = std::function<void(Texture&)>;
    /// Gives a texture its first contents a part at a time: what it returns paints the next part at each call, and
    /// says whether it did any.
    using StepwiseRecipe = std::function<std::function<bool()>(Texture&)>;

    Texture(int width, int height, TextureOptions options = {}, Recipe recipe = {});

    static std::shared_ptr<Texture> FromPixels(Bitmap pixels, TextureOptions options = {});

    /// The painter runs only once the texture is needed, and gives it its size.
    static std::shared_ptr<Texture> Painted(std::function<Bitmap()> painter, TextureOptions options = {});

    /// The material is drawn over the whole texture once that is needed; see include/screen.glsl.
    static std::shared_ptr<Texture> Baked(int width, int height, Material material, TextureOptions options = {});

    /// Whatever of the recipe is left when the texture is first needed is done then.
    static std::shared_ptr<Texture> Stepwise(int width, int height, TextureOptions options, StepwiseRecipe recipe);

    int Width() const { return width; }
    int Height() const { return height; }

    /// Replaces a rectangle with tightly packed rows in the texture's format.
    void Update(int x, int y, int columns, int rows, std::span<const uint8_t> bytes);

    /// Brings the smaller levels up to date, if there are any.
    void RefreshMipmaps();

    void Bind(int unit);

    /// OpenGL's name for the texture, which is made and filled if it does not exist yet.
    unsigned Id();

    /// Does the next part of a stepwise recipe ahead of the texture's first use, so that the frame that needs it does
    /// not have to do it all. True once the texture is whole.
    bool PaintAhead();

    /// Gives back the graphics side's memory of a texture that its recipe can make again when it is next needed. One
    /// without a recipe keeps its pixels.
    void Release();

private:
    void Allocate();
    /// Makes the texture and starts its recipe.
    void Create();
    /// False once the stepwise recipe is done.
    bool PaintPart();

    int width;
    int height;
    TextureOptions options;
    Recipe recipe;
    StepwiseRecipe stepwise;
    /// The rest of the stepwise recipe's work, and whether a part of it is being done.
    std::function<bool()> unpainted;
    bool painting = false;
    GpuObject texture;
};

} // namespace tw
