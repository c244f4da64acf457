#include "engine/gfx/Bitmap.h"

#include "engine/base/Math.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <memory>

namespace tw {

Color Bitmap::Get(int x, int y) const
{
    const uint8_t* pixel = At(x, y);
    return Color{float(pixel[0]), float(pixel[1]), float(pixel[2]), float(pixel[3])} * (1.0f / 255);
}

void Bitmap::Set(int x, int y, Color color)
{
    uint8_t* byte = At(x, y);
    for (const float part : {color.r, color.g, color.b, color.a}) *byte++ = uint8_t(Clamp01(part) * 255 + 0.5f);
}

Color Bitmap::Mean(int left, int top, int columns, int rows) const
{
    Color sum = Color::CLEAR;
    for (int y = top; y < top + rows; ++y) {
        for (int x = left; x < left + columns; ++x) {
            const Color color = Get(x, y);
            sum = sum + color.WithAlpha(1) * color.a;
        }
    }
    return sum.a > 0 ? (sum * (1 / sum.a)).WithAlpha(sum.a / float(columns * rows)) : Color::CLEAR;
}

Bitmap Bitmap::Shrunk(int columns, int rows) const
{
    const glm::ivec2 whole{width, height};
    const glm::ivec2 size = glm::min(glm::ivec2(columns, rows), whole);
    Bitmap small(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const glm::ivec2 from = glm::ivec2(x, y) * whole / size;
            const glm::ivec2 to = glm::ivec2(x + 1, y + 1) * whole / size;
            small.Set(x, y, Mean(from.x, from.y, to.x - from.x, to.y - from.y));
        }
    }
    return small;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    // SDL only reads the pixels, but has no constant surface.
    void* bytes = const_cast<uint8_t*>(pixels.data());
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(bytes, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
}

} // namespace tw
