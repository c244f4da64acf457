#include "engine/scene/Scene.h"

#include "engine/markup/Template.h"
#include "engine/scene/SceneLoop.h"

namespace tw::Scene {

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
    co_await NextFrame();
    Instantiate(Template::Load(templateName), Root());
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
