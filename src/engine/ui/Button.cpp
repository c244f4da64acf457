#include "engine/ui/Button.h"

#include "engine/base/Values.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Time.h"

namespace tw {

TW_BEHAVIOUR(Pressable, Panel)
{
    TW_FIELDS(interactable, pressDepth);
    TW_HANDLERS(SetInteractable);
}

TW_BEHAVIOUR(Button, Pressable)
{
    TW_FIELDS(onClick);
}

void Pressable::OnPointerClick(const Pointer&)
{
    if (interactable) Activate();
}

void Pressable::Update()
{
    constexpr float SINK_SECONDS = 0.04f;
    constexpr float RISE_SECONDS = 0.12f;
    sunk = MoveTowards(sunk, held ? 1 : 0, Time::UnscaledDeltaTime() / (held ? SINK_SECONDS : RISE_SECONDS));
}

void Pressable::OnDisable()
{
    held = false;
    sunk = 0;
}

void Pressable::Decorate(Painter::State& state) const
{
    // A wide row would lurch if it shrank by the same part as a small button.
    constexpr float FULL_DEPTH_WIDTH = 200;

    Panel::Decorate(state);
    if (!interactable || dimmed) {
        // How far it fades besides turning grey is the theme's to say.
        float fade = 1;
        ReadValue("disabledAlpha", fade);
        state.grey = true;
        state.alpha *= fade;
    }
    if (sunk == 0) return;
    const Rect rect = LocalRect();
    const float depth = pressDepth * FULL_DEPTH_WIDTH / std::max(FULL_DEPTH_WIDTH, rect.Size().x);
    const float factor = 1 - depth * glm::smoothstep(0.0f, 1.0f, sunk);
    state.transform = state.transform * Affine{{factor, 0}, {0, factor}, rect.Center() * (1 - factor)};
}

} // namespace tw
