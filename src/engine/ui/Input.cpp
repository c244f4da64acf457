#include "engine/ui/Input.h"

#include "core/Shutdown.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PointerRouter.h"

namespace tw::Input {

namespace {

struct State {
    std::vector<InputEvent> waiting;
    std::vector<Key> keysDown;
    PointerRouter router;
    Ref<InputField> focus;
    bool wentDown = false;
    bool wentUp = false;
    bool listening = false;
} state;

const ResetOnShutdown reset{state};

void Press(Vec2 position)
{
    state.wentDown = true;
    if (state.focus && !state.focus->CanvasBounds().Contains(position)) state.focus->EndEdit();
    state.router.Press(position);
}

void Handle(const InputEvent& event)
{
    using enum InputEvent::Type;
    const Vec2 position = Vec2(event.x, event.y) / Canvas::PixelsPerUnit();
    switch (event.type) {
    case POINTER_DOWN: return Press(position);
    case POINTER_MOVE: return state.router.Move(position);
    case POINTER_UP: state.wentUp = true; return state.router.Release(position);
    case WHEEL: return state.router.Scroll(position, {event.wheelX, event.wheelY});
    case MINIMIZE: return state.router.Cancel();
    default: break;
    }
    if (state.focus)
        state.focus->Take(event);
    else if (event.type == KEY_DOWN && !event.repeat)
        state.keysDown.push_back(event.key);
}

void BeginFrame()
{
    state.keysDown.clear();
    state.wentDown = state.wentUp = false;
    for (const InputEvent& event : std::exchange(state.waiting, {})) Guarded([&] { Handle(event); });
}

} // namespace

void Post(InputEvent event)
{
    if (!std::exchange(state.listening, true)) Scene::OnFrameStart().Connect(BeginFrame);
    state.waiting.push_back(std::move(event));
}

bool KeyDown(Key key)
{
    return std::ranges::count(state.keysDown, key) > 0;
}

bool AnyKeyDown()
{
    return !state.keysDown.empty();
}

Vec2 PointerPosition()
{
    return state.router.Position();
}

bool PointerHeld()
{
    return state.router.Held();
}

bool PointerWentDown()
{
    return state.wentDown;
}

bool PointerWentUp()
{
    return state.wentUp;
}

bool PressIsOnUI()
{
    return state.router.TouchedAWidget();
}

InputField* Focus()
{
    return state.focus.Get();
}

void SetFocus(InputField* field)
{
    state.focus = field;
}

} // namespace tw::Input
