#include "app/Display.h"

#include "art/fish/FishLook.h"
#include "core/Faults.h"
#include "engine/gfx/RenderTarget.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Screen.h"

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
    if (!canvas.HidesWorld()) {
        world.SetRenderScale(Screen::RenderScale());
        Guarded([this] { world.Draw(); });
    }
    canvas.Draw(painter);
    Screen::CountDrawnFrame();
}

} // namespace tw
