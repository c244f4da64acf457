#include "engine/paint/Sprite.h"

#include "core/Assets.h"
#include "core/Shutdown.h"
#include "engine/base/Background.h"
#include "engine/base/Values.h"

#include <SDL_image.h>

#include <cstring>

namespace tw {

struct Sprite::Source {
    std::string name;
    Vec2 nativeSize;
    StepwiseRenderer render;
    uint32_t id;
    Making making;
    /// For a picture made on another thread, the way to make it on this one when it is wanted at once.
    Renderer atOnce;
};

namespace {
using Surface = std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;
using Stream = std::unique_ptr<SDL_RWops, decltype([](SDL_RWops* stream) { SDL_RWclose(stream); })>;

StringMap<Sprite> known;
const ResetOnShutdown reset{known};

const StringMap<std::string>& IconFiles()
{
    static const auto files = [] {
        StringMap<std::string> byName;
        for (const std::string& file : Assets::List("icons", ".svg"))
            if (!byName.emplace(std::filesystem::path(file).stem().string(), file).second)
                throw AssetError(file, "another icon has the same name");
        return byName;
    }();
    return files;
}

Stream OpenBytes(std::string_view bytes)
{
    return Stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())));
}

std::optional<Bitmap> ToBitmap(const Surface& surface)
{
    const Surface rgba(surface ? SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
    if (!rgba) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(bitmap.At(0, y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch, bitmap.width * 4);
    return bitmap;
}

/// Only the opening tag is parsed, since a screen asks for the sizes of many icons that it may never show.
Vec2 ReadSvgSize(const std::string& file)
{
    const std::string svg = Assets::Read(file);
    const XmlElement root = XmlElement::Parse(svg.substr(0, svg.find('>', svg.find("<svg"))) + "/>", file);
    const Vec2 size{ReadAttribute<float>(root, "width"), ReadAttribute<float>(root, "height")};
    if (size.x <= 0 || size.y <= 0) root.Fail("the picture has no area");
    return size;
}

Bitmap RasteriseSvg(const std::string& file, const std::string& svg, glm::ivec2 pixels)
{
    auto bitmap = ToBitmap(Surface(IMG_LoadSizedSVG_RW(OpenBytes(svg).get(), pixels.x, pixels.y)));
    if (!bitmap) throw AssetError(file, IMG_GetError());
    return std::move(*bitmap);
}

/// Rasterising takes a millisecond for a small icon and several for a large one, so it is done on a background
/// thread, which gives the picture a frame or so later.
Sprite::Step RasteriseSvgAside(const std::string& file, glm::ivec2 pixels)
{
    const auto task = std::make_shared<BackgroundTask<Bitmap>>(
        [file, svg = Assets::Read(file), pixels] { return RasteriseSvg(file, svg, pixels); });
    return [task] { return task->Take(); };
}

} // namespace

Sprite::Sprite(std::string_view name, Vec2 nativeSize, StepwiseRenderer render, Making making, Renderer atOnce)
{
    static uint32_t lastId = 0;
    source =
        std::make_shared<Source>(std::string(name), nativeSize, std::move(render), ++lastId, making, std::move(atOnce));
}

Sprite Sprite::Find(std::string_view name)
{
    if (const auto found = known.find(name); found != known.end()) return found->second;
    const auto icon = IconFiles().find(name);
    if (icon == IconFiles().end()) return {};
    // It holds nothing while it waits, so it need not wait for other pictures made in pieces, as those that do.
    const std::string& file = icon->second;
    return known[std::string(name)] =
               Sprite(name, ReadSvgSize(file), std::bind_front(RasteriseSvgAside, file), Making::ASIDE,
                      [file](glm::ivec2 pixels) { return RasteriseSvg(file, Assets::Read(file), pixels); });
}

Sprite Sprite::Named(std::string_view name)
{
    Sprite sprite = Find(name);
    if (!sprite) throw AssetError("icons", "there is no sprite named '" + std::string(name) + "'");
    return sprite;
}

Sprite Sprite::Decode(std::string_view bytes)
{
    const Stream stream = OpenBytes(bytes);
    if (!stream || !(IMG_isPNG(stream.get()) || IMG_isJPG(stream.get()))) return {};
    auto bitmap = ToBitmap(Surface(IMG_Load_RW(stream.get(), SDL_FALSE)));
    if (!bitmap) return {};
    const Vec2 size(bitmap->width, bitmap->height);
    return {"", size,
            [large = std::make_shared<const Bitmap>(std::move(*bitmap))](glm::ivec2 pixels) -> Step {
                return [large, pixels]() -> std::optional<Bitmap> { return large->Shrunk(pixels.x, pixels.y); };
            },
            Making::AT_ONCE};
}

Sprite Sprite::Register(std::string_view name, Vec2 nativeSize, Renderer render)
{
    auto whole = std::make_shared<const Renderer>(std::move(render));
    const StepwiseRenderer once = [whole](glm::ivec2 pixels) -> Step {
        return [whole, pixels]() -> std::optional<Bitmap> { return (*whole)(pixels); };
    };
    return known[std::string(name)] = Sprite(name, nativeSize, once, Making::AT_ONCE);
}

Sprite Sprite::RegisterStepwise(std::string_view name, Vec2 nativeSize, StepwiseRenderer render)
{
    return known[std::string(name)] = Sprite(name, nativeSize, std::move(render), Making::IN_STEPS);
}

bool Sprite::TakesSteps() const
{
    return source && source->making == Making::IN_STEPS;
}

bool Sprite::MadeAside() const
{
    return source && source->making == Making::ASIDE;
}

const std::string& Sprite::Name() const
{
    static const std::string none;
    return source ? source->name : none;
}

Vec2 Sprite::NativeSize() const
{
    return source ? source->nativeSize : Vec2(0);
}

Bitmap Sprite::Render(glm::ivec2 pixels) const
{
    // Waiting for the background threads would only spin this one, behind whatever they are busy with.
    if (source->atOnce) return source->atOnce(pixels);
    const Step step = Start(pixels);
    while (true)
        if (std::optional<Bitmap> picture = step()) return std::move(*picture);
}

Sprite::Step Sprite::Start(glm::ivec2 pixels) const
{
    return source->render(pixels);
}

uint32_t Sprite::Id() const
{
    return source ? source->id : 0;
}

void ReadValue(std::string_view text, Sprite& value)
{
    value = Sprite::Find(text);
    if (!value && !text.empty()) RefuseValue(text, "the name of a sprite");
}

} // namespace tw
