/*
 * Drives each frame of the scene and frees what was destroyed in it. Step sets the time, raises
 * the signals and walks two lists, components with steps and started routines, in a fixed order.
 * Nodes listed in doomed stay until the frame's end, when FreeDoomed runs their destruction steps
 * before freeing them, and DropIdle then prunes both lists.
 */
#include "engine/scene/SceneLoop.h"

#include "core/Shutdown.h"
#include "engine/scene/Time.h"

namespace tw {

SceneLoop& SceneLoop::Current()
{
    static std::unique_ptr<SceneLoop> loop;
    if (!loop) {
        loop = std::make_unique<SceneLoop>();
        AtShutdown([] {
            // The loop is still set while Clear runs, so a destruction step that calls Current
            // gets this loop and not a new one.
            loop->Clear();
            loop.reset();
        });
    }
    return *loop;
}

SceneLoop::SceneLoop()
{
    // The root has no parent to take this flag from, and without it no node below would ever show.
    root.showing = true;
}

void SceneLoop::Step(float seconds)
{
    Time::Advance(seconds);
    frameStart();
    RunStarts();
    // Time short of a fixed step is carried over: a frame worth 2.5 steps runs two and leaves half
    // a step for the next frame.
    for (unspentFixedTime += Time::DeltaTime(); unspentFixedTime >= Time::FIXED_STEP;
         unspentFixedTime -= Time::FIXED_STEP)
        RunStep(Component::FIXED_UPDATE, &Component::FixedUpdate);
    RunStep(Component::UPDATE, &Component::Update);
    RunRoutines(false);
    animate();
    // Live components enlisted since the first pass get their Start before this frame's
    // LateUpdate.
    RunStarts();
    RunStep(Component::LATE_UPDATE, &Component::LateUpdate);
    RunRoutines(true);
    FreeDoomed();
    DropIdle();
}

void SceneLoop::Enlist(Component& component)
{
    if (component.steps != 0 && !std::exchange(component.inLoop, true)) stepped.emplace_back(&component);
}

std::shared_ptr<RoutineRun> SceneLoop::Adopt(Routine routine)
{
    return routines.emplace_back(std::make_shared<RoutineRun>(std::move(routine)));
}

// The lists grow while they are walked, hence the indexes here and below.
void SceneLoop::RunStarts()
{
    for (size_t i = 0; i < stepped.size(); ++i) {
        Component* component = stepped[i].Get();
        if (component && component->live && !std::exchange(component->started, true))
            Guarded([component] { component->Start(); });
    }
}

void SceneLoop::RunStep(Component::Step step, void (Component::*method)())
{
    for (size_t i = 0; i < stepped.size(); ++i) {
        Component* component = stepped[i].Get();
        if (component && component->live && component->started && (component->steps & step))
            Guarded([=] { (component->*method)(); });
    }
}

void SceneLoop::RunRoutines(bool endOfFrame)
{
    for (size_t i = 0, count = routines.size(); i < count; ++i) routines[i]->Poll(endOfFrame);
}

void SceneLoop::FreeDoomed()
{
    // Every destruction step of the frame runs before anything is freed, so they may still use each other.
    for (size_t i = 0; i < doomed.size(); ++i)
        if (Node* node = doomed[i].Get()) Retire(*node);
    for (const Ref<Node>& node : std::exchange(doomed, {}))
        if (node && node->parent) node->Detach();
}

void SceneLoop::Retire(Node& node)
{
    node.SetActive(false);
    // Clearing awake as it is read keeps OnDestroy to one call when a node and its ancestor are
    // both doomed.
    for (Component* component : node.Subtree())
        if (std::exchange(component->awake, false)) Guarded([component] { component->OnDestroy(); });
}

void SceneLoop::DropIdle()
{
    std::erase_if(routines, [](const auto& run) { return !run->Running(); });
    std::erase_if(stepped, [](const Ref<Component>& component) {
        if (!component) return true;
        component->inLoop = component->live && component->steps != 0;
        return !component->inLoop;
    });
}

void SceneLoop::Clear()
{
    // Destruction steps may add new nodes, so this repeats until the root has no children left.
    while (root.ChildCount() > 0) {
        for (Node* node : root.Children()) node->DestroyNode();
        FreeDoomed();
    }
    root.StopAllRoutines();
    DropIdle();
}

void SceneLoop::NotifyPause(bool paused)
{
    for (Component* component : root.Subtree())
        if (component->awake && component->ActiveInHierarchy()) Guarded([=] { component->OnApplicationPause(paused); });
}

void SceneLoop::NotifyQuit()
{
    for (Component* component : root.Subtree())
        if (component->awake) Guarded([=] { component->OnApplicationQuit(); });
}

} // namespace tw
