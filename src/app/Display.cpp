#include "app/Display.h"

#include "art/fish/FishLook.h"
#include "core/Faults.h"
#include "engine/gfx/Gpu.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Screen.h"

namespace tw {

void Display::KeepFramesShort()
{
    constexpr std::chrono::milliseconds SPRITE_BUDGET{12};
    painter.SetSpriteBudget(SPRITE_BUDGET);
}

bool Display::Draw()
{
    if (Scene::Between()) return false;
    Canvas& canvas = *Canvas::Current();
    const glm::ivec2 size = Canvas::ScreenSize();

    painter.Settle();
    Guarded(FishLook::WarmUp);
    canvas.PrepareToDraw();
    RenderTarget::BindWindow(size.x, size.y);
    const bool showsWorld = !canvas.HidesWorld();
    bool drewAhead = false;
    if (showsWorld) {
        world.SetRenderScale(Screen::RenderScale());
        Guarded([&] { drewAhead = world.DrawAhead(); });
    }
    // The UI is gathered while a software renderer paints what the world drew ahead, so that the world seldom waits
    // for it; without that, while it paints the world.
    painter.SetDriverBusy(showsWorld);
    if (drewAhead) canvas.Gather(painter);
    if (showsWorld) Guarded([this] { world.Draw(); });
    if (!drewAhead) canvas.Gather(painter);
    painter.End();
    // A window without a display behind it takes nothing from a swap, and a software renderer would pile up frame
    // after frame of queued work, tens of megabytes of it, until something else flushed.
    Gpu::Flush();
    Screen::CountDrawnFrame();
    return true;
}

} // namespace tw
