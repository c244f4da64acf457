#pragma once

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/Gpu.h"

#include <functional>
#include <memory>
#include <span>

namespace tw {

struct Material;

struct TextureOptions {
    /// FLOAT has four channels of half precision; it can be baked into and sampled, but not given pixels.
    enum class Format { RGBA, RED, FLOAT };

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

    Texture(int width, int height, TextureOptions options = {}, Recipe recipe = {});

    static std::shared_ptr<Texture> FromPixels(Bitmap pixels, TextureOptions options = {});

    /// The painter runs only once the texture is needed, and gives it its size.
    static std::shared_ptr<Texture> Painted(std::function<Bitmap()> painter, TextureOptions options = {});

    /// The material is drawn over the whole texture once that is needed; see include/screen.glsl.
    static std::shared_ptr<Texture> Baked(int width, int height, Material material, TextureOptions options = {});

    int Width() const { return width; }
    int Height() const { return height; }

    /// Replaces a rectangle with tightly packed rows in the texture's format.
    void Update(int x, int y, int columns, int rows, std::span<const uint8_t> bytes);

    /// Brings the smaller levels up to date, if there are any.
    void RefreshMipmaps();

    void Bind(int unit);

    /// OpenGL's name for the texture, which is made and filled if it does not exist yet.
    unsigned Id();

    /// Gives back the graphics side's memory of a texture that its recipe can make again when it is next needed. One
    /// without a recipe keeps its pixels.
    void Release();

private:
    void Allocate();

    int width;
    int height;
    TextureOptions options;
    Recipe recipe;
    GpuObject texture;
};

} // namespace tw
