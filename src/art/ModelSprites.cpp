#include "art/ModelSprites.h"

#include "art/fish/FishCatalog.h"
#include "art/fish/FishPortrait.h"
#include "art/fish/FishSkin.h"
#include "art/tackle/TacklePortraits.h"
#include "engine/paint/Sprite.h"

namespace tw {
namespace {

constexpr Vec2 FISH_ICON{160, 120};
constexpr Vec2 TACKLE_ICON{128, 128};

/// The icon for "any fish" is a shoal of these, each at its place.
constexpr std::pair<uint32_t, Vec3> SHOAL[] = {
    {15, {0.3f, 0.33f, 0.4f}}, {2, {0.4f, -0.46f, 0.2f}}, {19, {-0.2f, 0, 0}}};

using Compose = std::function<void(Portrait&, int pixels)>;

/// Models take long to build, so an icon is made in pieces, which the painter spreads over as many frames as they need:
/// a piece for each model, and then the picture. A fish's icon first readies the programs that paint its skin, one a
/// piece, the first time that one is made.
void Register(std::string_view name, Vec2 size, std::vector<Compose> pieces, bool ofFish = false)
{
    Sprite::RegisterStepwise(name, size,
                             [pieces = std::make_shared<const std::vector<Compose>>(std::move(pieces)),
                              ofFish](glm::ivec2 pixels) -> Sprite::Step {
                                 return [pieces, pixels, ofFish, portrait = std::make_shared<Portrait>(),
                                         added = size_t(0)]() mutable -> std::optional<Bitmap> {
                                     if (ofFish && !WarmSkinBrushes()) return std::nullopt;
                                     if (added == pieces->size()) return portrait->Render(pixels);
                                     (*pieces)[added++](*portrait, pixels.x);
                                     portrait->Prepare();
                                     return std::nullopt;
                                 };
                             });
}

} // namespace

void RegisterModelSprites()
{
    for (const uint32_t id : FishCatalog::Ids())
        Register(fmt::format("fish_ico_{:03}", id), FISH_ICON,
                 {[id](Portrait& portrait, int pixels) { AddFish(portrait, *FishCatalog::Find(id), pixels); }}, true);
    std::vector<Compose> shoal;
    for (const auto& [id, place] : SHOAL)
        shoal.emplace_back(
            [id, place](Portrait& portrait, int pixels) { AddFish(portrait, *FishCatalog::Find(id), pixels, place); });
    Register("fish_ico_all", FISH_ICON, std::move(shoal), true);

    for (const uint32_t id : TackleStyle::Ids()) {
        Register(fmt::format("rod_ico_{}", id), TACKLE_ICON,
                 {[id](Portrait& portrait, int) { AddRod(portrait, TackleStyle::Of(id)); }});
        Register(fmt::format("fishline_ico_{}", id), TACKLE_ICON,
                 {[id](Portrait& portrait, int) { AddLineSpool(portrait, TackleStyle::Of(id)); }});
    }
}

} // namespace tw
