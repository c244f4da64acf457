#include "art/ModelSprites.h"

#include "art/fish/FishCatalog.h"
#include "art/fish/FishPortrait.h"
#include "art/tackle/TacklePortraits.h"
#include "engine/paint/Sprite.h"

namespace tw {
namespace {

constexpr Vec2 FISH_ICON{160, 120};
constexpr Vec2 TACKLE_ICON{128, 128};

/// The icon for "any fish" is a shoal of these, each at its place.
constexpr std::pair<uint32_t, Vec3> SHOAL[] = {
    {15, {0.3f, 0.33f, 0.4f}}, {2, {0.4f, -0.46f, 0.2f}}, {19, {-0.2f, 0, 0}}};

void Register(std::string_view name, Vec2 size, std::function<void(Portrait&, int pixels)> compose)
{
    Sprite::Register(name, size, [compose = std::move(compose)](glm::ivec2 pixels) {
        Portrait portrait;
        compose(portrait, pixels.x);
        return portrait.Render(pixels);
    });
}

} // namespace

void RegisterModelSprites()
{
    for (const uint32_t id : FishCatalog::Ids())
        Register(fmt::format("fish_ico_{:03}", id), FISH_ICON,
                 [id](Portrait& portrait, int pixels) { AddFish(portrait, *FishCatalog::Find(id), pixels); });
    Register("fish_ico_all", FISH_ICON, [](Portrait& portrait, int pixels) {
        for (const auto& [id, place] : SHOAL) AddFish(portrait, *FishCatalog::Find(id), pixels, place);
    });

    for (const uint32_t id : TackleStyle::Ids()) {
        Register(fmt::format("rod_ico_{}", id), TACKLE_ICON,
                 [id](Portrait& portrait, int) { AddRod(portrait, TackleStyle::Of(id)); });
        Register(fmt::format("fishline_ico_{}", id), TACKLE_ICON,
                 [id](Portrait& portrait, int) { AddLineSpool(portrait, TackleStyle::Of(id)); });
    }
}

} // namespace tw
