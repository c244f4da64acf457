/*
 * Finds components through the tree, runs their routines, and takes them through their wake,
 * enable and disable steps. Visibility and doom are kept on the owner node and shared by all that
 * sit on it. A component is live while it is awake, wants to be enabled and its node shows, and
 * RefreshLive must run after any of these changes.
 */
#include "engine/scene/Component.h"

#include "core/Faults.h"
#include "engine/markup/Binder.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneLoop.h"

namespace tw {

void Component::SetActive(bool active)
{
    ownerNode->SetOwnFlag(active);
}

bool Component::ActiveSelf() const
{
    return ownerNode->active;
}

bool Component::ActiveInHierarchy() const
{
    return ownerNode->showing;
}

void Component::DestroyNode()
{
    if (!std::exchange(ownerNode->doomed, true)) SceneLoop::Current().Doom(*ownerNode);
}

bool Component::Doomed() const
{
    // The flag is set only on the node that was itself destroyed, so those above must be asked
    // too.
    for (const Node* node = ownerNode; node; node = node->Parent())
        if (node->doomed) return true;
    return false;
}

void* Component::Search(Reach reach, void* (*match)(Component&)) const
{
    // The match returns a pointer already cast to the wanted type, which is what makes the
    // caller's cast back from void valid.
    if (void* found = match(*ownerNode)) return found;
    for (Behaviour* behaviour : ownerNode->Behaviours())
        if (void* found = match(*behaviour)) return found;

    if (reach == Reach::ANCESTORS && ownerNode->Parent()) return ownerNode->Parent()->Search(reach, match);
    if (reach == Reach::SUBTREE) {
        for (const auto& child : ownerNode->children)
            if (void* found = child->Search(reach, match)) return found;
    }
    return nullptr;
}

std::vector<Component*> Component::Subtree() const
{
    std::vector<Component*> components;
    ownerNode->CollectSubtree(components);
    return components;
}

RoutineHandle Component::StartRoutine(Routine routine)
{
    if (!ActiveInHierarchy()) return {};
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.Running(); });

    const auto run = SceneLoop::Current().Adopt(std::move(routine));
    // Listed before its first run, so that StopAllRoutines can find a routine that hides its own
    // node during that run.
    routines.emplace_back(run);
    run->Resume();
    return RoutineHandle(run);
}

RoutineHandle Component::StartRoutine(std::function<Routine()> lambda)
{
    return StartRoutine(Routine::Of(std::move(lambda)));
}

RoutineHandle Component::After(float seconds, Action action)
{
    return StartRoutine([seconds, action = std::move(action)]() -> Routine {
        co_await Seconds(seconds);
        action();
    });
}

void Component::StopAllRoutines()
{
    for (const RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

void Component::Wake()
{
    if (awake || !ActiveInHierarchy()) return;
    // Set first, so that a nested call from Awake does not run it again.
    awake = true;
    Guarded([this] { Awake(); });
}

// Works from the present state and not from what changed, so that the steps may show and hide things themselves.
void Component::RefreshLive()
{
    if (!ActiveInHierarchy()) StopAllRoutines();

    const bool shouldBeLive = awake && wantsEnabled && ActiveInHierarchy();
    if (shouldBeLive == live) return;
    // Set before the hook, so that an OnEnable that disables the component again is seen as a
    // change and leads to OnDisable.
    live = shouldBeLive;
    if (live) SceneLoop::Current().Enlist(*this);
    Guarded([this] { live ? OnEnable() : OnDisable(); });
}

void Behaviour::Declare(Binder<Behaviour>& bind)
{
    bind.Field("enabled", &Behaviour::wantsEnabled);
    TW_HANDLERS(SetEnabled);
}

void Behaviour::SetEnabled(bool enabled)
{
    wantsEnabled = enabled;
    RefreshLive();
}

} // namespace tw
