#include "engine/scene/Scene.h"

#include "core/Shutdown.h"
#include "engine/markup/Template.h"
#include "engine/scene/SceneLoop.h"

namespace tw::Scene {

namespace {

bool between = false;
const ResetOnShutdown reset{between};

/// Marks the gap between two scenes for as long as it lives, which ends with the routine however that ends.
class Gap {
public:
    Gap() { between = true; }
    ~Gap() { between = false; }
    Gap(const Gap&) = delete;
    Gap& operator=(const Gap&) = delete;
};

} // namespace

Node& Root()
{
    return SceneLoop::Current().root;
}

void Step(float seconds)
{
    SceneLoop::Current().Step(seconds);
}

Signal<>& OnFrameStart()
{
    return SceneLoop::Current().frameStart;
}

Signal<>& OnAnimate()
{
    return SceneLoop::Current().animate;
}

Routine Load(std::string templateName)
{
    for (Node* node : Root().Children())
        if (!node->KeptAcrossScenes()) node->DestroyNode();
    const Gap gap;
    co_await NextFrame();
    Instantiate(Template::Load(templateName), Root());
}

bool Between()
{
    return between;
}

void NotifyPause(bool paused)
{
    SceneLoop::Current().NotifyPause(paused);
}

void NotifyQuit()
{
    SceneLoop::Current().NotifyQuit();
}

void Clear()
{
    SceneLoop::Current().Clear();
}

} // namespace tw::Scene
