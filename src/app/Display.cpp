#include "app/Display.h"

#include "art/fish/FishLook.h"
#include "core/Faults.h"
#include "engine/gfx/Gpu.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Screen.h"

#include <utility>

namespace tw {

void Display::KeepFramesShort()
{
    constexpr std::chrono::milliseconds SPRITE_BUDGET{12};
    painter.SetSpriteBudget(SPRITE_BUDGET);
}

void Display::Draw()
{
    Canvas& canvas = *Canvas::Current();
    const glm::ivec2 size = Canvas::ScreenSize();

    Guarded(FishLook::WarmUp);
    canvas.PrepareToDraw();
    RenderTarget::BindWindow(size.x, size.y);
    showedWorld = !canvas.HidesWorld();
    const bool gatherFirst = std::exchange(drewAhead, false) && showedWorld;
    if (showedWorld) world.SetRenderScale(Screen::RenderScale());
    // The UI is gathered while a software renderer paints what the world drew ahead, so that the world seldom waits
    // for it; without that, while it paints the world.
    if (gatherFirst) canvas.Gather(painter);
    if (showedWorld) Guarded([this] { world.Draw(); });
    if (!gatherFirst) canvas.Gather(painter);
    painter.End();
    // A window without a display behind it takes nothing from a swap, and a software renderer would pile up frame
    // after frame of queued work, tens of megabytes of it, until something else flushed.
    Gpu::Flush();
    Screen::CountDrawnFrame();
}

void Display::DrawAhead()
{
    if (!showedWorld) return;
    const glm::ivec2 size = Canvas::ScreenSize();
    RenderTarget::BindWindow(size.x, size.y);
    Guarded([this] { drewAhead = world.DrawAhead(); });
}

} // namespace tw
