/*
 * Renders the active renderers below a widget into a picture, which the widget then paints like
 * any texture. Prepare makes the picture and must come before Paint, which shows nothing without
 * one. The model hangs from a stand, and replacing the model replaces the stand with it.
 */
#include "engine/world/ModelView.h"

#include "engine/markup/Binder.h"
#include "engine/markup/Template.h"
#include "engine/scene/Time.h"
#include "engine/world/Renderer.h"

namespace tw {

namespace {
/// The picture has at least this many pixels to a canvas unit, which smooths its edges on an ordinary screen.
constexpr float LEAST_DENSITY = 2;
constexpr float LARGEST_PICTURE = 1536;
} // namespace

TW_BEHAVIOUR(ModelView, Graphic)
{
    TW_FIELDS(targetOffset, targetRotation, cameraDistance, fieldOfView, lightColor);
    bind.Copied(&ModelView::stand, &ModelView::model);
}

Node& ModelView::NewStand()
{
    if (stand) {
        // Switched off first, so that Prepare leaves the old renderers out even if they are still
        // among the children.
        stand->SetActive(false);
        stand->DestroyNode();
    }
    stand = &Add<Node>();
    return *stand;
}

Node& ModelView::SetModel(const Node& original)
{
    model = &Instantiate(original, NewStand());
    return *model;
}

Node& ModelView::SetModel(std::string_view templateName)
{
    return SetModel(Template::Load(templateName));
}

Node& ModelView::NewModel()
{
    model = &NewStand().Add<Node>();
    return *model;
}

void ModelView::Prepare(float pixelsPerUnit)
{
    std::vector<Renderer*> shown = GetAllInChildren<Renderer>();
    std::erase_if(shown, [](const Renderer* renderer) { return !renderer->IsActiveAndEnabled(); });
    const Vec2 extent = Size();
    // An extent near zero would also break the divisions below.
    if (shown.empty() || extent.x < 1 || extent.y < 1) return picture.reset();

    // The cap wins over the least density. At 3 pixels to a unit, a widget of 400 by 600 is held
    // to 1536 / 600 = 2.56, which makes a picture of 1024 by 1536.
    const float density =
        std::min(std::max(pixelsPerUnit, LEAST_DENSITY), LARGEST_PICTURE / std::max(extent.x, extent.y));
    if (stand) {
        stand->SetLocalPosition({targetOffset, 0});
        stand->SetLocalEuler(targetRotation);
    }
    Viewpoint viewpoint =
        Viewpoint::LookAt({0, 0, cameraDistance}, {0, 0, cameraDistance + 1}, fieldOfView, extent.x / extent.y);
    viewpoint.time = float(Time::Now());
    RenderTarget::Fit(picture, extent * density).Draw([&] {
        Gpu::Clear(Color::CLEAR);
        Renderer::DrawAll(shown, viewpoint);
    });
}

void ModelView::Paint(Painter& painter, const Rect& rect)
{
    // The light colour tints the finished picture and takes no part in lighting the model.
    if (picture) painter.DrawTexture(picture->ColorTexture(), rect, GetColor() * lightColor);
}

} // namespace tw
