/*
 * Makes a GL texture when it is first needed: Id, which binding and editing go through, calls
 * Create, and that allocates storage and runs the recipe. A stepwise recipe leaves its work in
 * unpainted, to be done a part at a time by PaintAhead or all at once by Id. Recipes call back
 * into the texture while it is being filled, so the handle is set before they run, and the
 * painting flag keeps one part from starting another.
 */
#include "engine/gfx/Texture.h"

#include "engine/gfx/Draw.h"
#include "engine/gfx/RenderTarget.h"

#include <GLES3/gl3.h>

namespace tw {

namespace {
using enum TextureOptions::Format;

// Textures are made and edited on a unit of their own, so that doing so never disturbs one that is bound for drawing.
constexpr GLenum WORK_UNIT = GL_TEXTURE15;

void BindForEditing(GLuint texture)
{
    glActiveTexture(WORK_UNIT);
    glBindTexture(GL_TEXTURE_2D, texture);
}
} // namespace

Texture::Texture(int width, int height, TextureOptions options, Recipe recipe)
    : width(width), height(height), options(options), recipe(std::move(recipe))
{}

std::shared_ptr<Texture> Texture::FromPixels(Bitmap pixels, TextureOptions options)
{
    // The painter keeps the pixels and returns a copy, so that the texture can be made again after
    // Release.
    return Painted([pixels = std::move(pixels)] { return pixels; }, options);
}

std::shared_ptr<Texture> Texture::Painted(std::function<Bitmap()> painter, TextureOptions options)
{
    // The size reads 1 by 1 until the painter has run; the recipe then sets the real size and
    // allocates again.
    return std::make_shared<Texture>(1, 1, options, [painter = std::move(painter)](Texture& texture) {
        const Bitmap bitmap = painter();
        texture.width = bitmap.width;
        texture.height = bitmap.height;
        texture.Allocate();
        texture.Update(0, 0, bitmap.width, bitmap.height, bitmap.pixels);
    });
}

std::shared_ptr<Texture> Texture::Baked(int width, int height, Material material, TextureOptions options)
{
    return std::make_shared<Texture>(width, height, options, [material = std::move(material)](Texture& texture) {
        RenderTarget::DrawInto(texture, false, [&] { DrawFullScreen(material); });
    });
}

std::shared_ptr<Texture> Texture::Stepwise(int width, int height, TextureOptions options, StepwiseRecipe recipe)
{
    auto texture = std::make_shared<Texture>(width, height, options);
    texture->stepwise = std::move(recipe);
    return texture;
}

void Texture::Allocate()
{
    BindForEditing(texture.Id());
    if (options.format == FLOAT)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
    else if (options.format == DEPTH)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, width, height, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT,
                     nullptr);
    else if (options.format == RED)
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    else
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);

    // OpenGL ES treats a depth texture that is read with linear filtering and no comparison as
    // incomplete, so DEPTH stays at nearest.
    const GLint filter = options.smooth && options.format != DEPTH ? GL_LINEAR : GL_NEAREST;
    const GLint mipFilter = options.blendMipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, options.mipmaps ? mipFilter : filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, options.repeatU ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, options.repeatV ? GL_REPEAT : GL_CLAMP_TO_EDGE);
}

unsigned Texture::Id()
{
    if (!texture) Create();
    // A part of the recipe that draws into the texture asks for it too.
    if (unpainted && !painting)
        while (PaintPart()) {
        }
    return texture.Id();
}

bool Texture::PaintAhead()
{
    if (!texture) Create();
    if (unpainted && !painting) PaintPart();
    return !unpainted;
}

void Texture::Create()
{
    texture = GpuObject(GpuObject::Kind::TEXTURE);
    Allocate();
    if (recipe) recipe(*this);
    if (stepwise) unpainted = stepwise(*this);
    // With parts still to paint, the mipmaps wait until PaintPart finds nothing more to do.
    if (!unpainted) RefreshMipmaps();
}

bool Texture::PaintPart()
{
    painting = true;
    bool more = false;
    try {
        more = unpainted();
    } catch (...) {
        // What a failed part leaves is kept as it is.
        painting = false;
        unpainted = {};
        throw;
    }
    painting = false;
    if (more) return true;
    // This must be empty before RefreshMipmaps, whose call to Id would otherwise start painting
    // again.
    unpainted = {};
    RefreshMipmaps();
    return false;
}

void Texture::Release()
{
    if (!recipe && !stepwise) return;
    texture = {};
    // Half-done work belonged to the old texture; the next Create starts the recipe afresh.
    unpainted = {};
}

void Texture::Update(int x, int y, int columns, int rows, std::span<const uint8_t> bytes)
{
    // A part of 3 by 2 needs 6 bytes in RED and 24 otherwise. The smaller levels keep the old
    // picture until RefreshMipmaps is called.
    const bool red = options.format == RED;
    if (bytes.size() < size_t(columns) * size_t(rows) * (red ? 1 : 4))
        throw std::invalid_argument("too few bytes for that part of a texture");
    BindForEditing(Id());
    // Rows are tightly packed: with GL's default alignment of 4, a RED row of 3 bytes would be
    // taken to fill 4.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, columns, rows, red ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
}

void Texture::RefreshMipmaps()
{
    if (!options.mipmaps) return;
    BindForEditing(Id());
    glGenerateMipmap(GL_TEXTURE_2D);
}

void Texture::Bind(int unit)
{
    // Id may make the texture and so switch the active unit, which is why it comes before the unit
    // is chosen.
    const GLuint id = Id();
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, id);
}

} // namespace tw
