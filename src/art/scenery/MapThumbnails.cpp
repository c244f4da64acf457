#include "art/scenery/MapThumbnails.h"

#include "art/scenery/Panorama.h"
#include "engine/paint/Sprite.h"

namespace tw {

namespace {
constexpr Vec2 VIEW_SIZE(256, 160);
constexpr Vec2 MEDALLION_SIZE(128, 128);

/// The picture's height in pixels that needs a panorama's full detail, and the least detail that still shows a map.
constexpr float FULL_DETAIL_HEIGHT = 800;
constexpr float LEAST_DETAIL = 0.14f;

constexpr float FIELD_OF_VIEW = 30;
constexpr float WIDEST_BEARING = 35;

/// Paints the panorama a part at a time, then gives the view.
Sprite::Step View(const std::string& name, glm::ivec2 pixels, bool centred)
{
    MapRecipe recipe = MapRecipe::Load(name);
    std::erase_if(recipe.land, [](const Landform& land) {
        return land.bearings.x > WIDEST_BEARING || land.bearings.y < -WIDEST_BEARING;
    });
    const float bearing = recipe.bestView * (centred ? 1 : 0.4f);
    const float aspect = float(pixels.x) / float(pixels.y);
    const Viewpoint viewpoint =
        Viewpoint::LookAt(SCENERY_EYE, SCENERY_EYE + AtBearing(bearing, 1), FIELD_OF_VIEW, aspect);
    // The view shows about an eighth of the bearings all round, and its panorama is painted for those alone.
    const float halfWidth = glm::degrees(std::atan(std::tan(glm::radians(FIELD_OF_VIEW / 2)) * aspect));
    const auto panorama = std::make_shared<Panorama>(
        std::move(recipe), std::clamp(float(pixels.y) / FULL_DETAIL_HEIGHT, LEAST_DETAIL, 1.0f),
        Vec2(bearing - halfWidth, bearing + halfWidth));
    return [panorama, viewpoint, pixels, painted = false]() mutable -> std::optional<Bitmap> {
        if (!std::exchange(painted, panorama->PaintStep())) return std::nullopt;
        return DrawToBitmap(pixels.x, pixels.y, [&] { panorama->Draw(viewpoint); });
    };
}

Bitmap CutRound(Bitmap bitmap)
{
    const Vec2 centre = Vec2(bitmap.width, bitmap.height) / 2.0f;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float inside = std::min(centre.x, centre.y) - glm::distance(Vec2(x, y) + 0.5f, centre);
            bitmap.Set(x, y, bitmap.Get(x, y).WithAlpha(Clamp01(inside)));
        }
    }
    return bitmap;
}
} // namespace

void RegisterMapThumbnails()
{
    for (const std::string& name : MapRecipe::Names()) {
        Sprite::RegisterStepwise("map_thum_" + name, VIEW_SIZE,
                                 [name](glm::ivec2 pixels) { return View(name, pixels, false); });
        Sprite::RegisterStepwise("map_card_thum_" + name, MEDALLION_SIZE, [name](glm::ivec2 pixels) -> Sprite::Step {
            return [view = View(name, pixels, true)]() -> std::optional<Bitmap> {
                std::optional<Bitmap> picture = view();
                return picture ? std::optional(CutRound(std::move(*picture))) : std::nullopt;
            };
        });
    }
}

} // namespace tw
