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

// A quick tap brings its press and its release in the same frame. Handled together, the press would be over before
// anything that looks at the pointer once a frame saw it: the reel would not pull, a button would not sink. So a
// release waits, with all that came after it, for the next frame when its press went down in this one.
void BeginFrame()
{
    state.keysDown.clear();
    state.wentDown = state.wentUp = false;
    std::vector<InputEvent> events = std::exchange(state.waiting, {});
    auto event = events.begin();
    for (; event != events.end(); ++event) {
        if (event->type == InputEvent::Type::POINTER_UP && state.wentDown) break;
        Guarded([&] { Handle(*event); });
    }
    state.waiting.insert(state.waiting.begin(), std::make_move_iterator(event), std::make_move_iterator(events.end()));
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
