#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/RoutineRun.h"
#include "engine/scene/Signal.h"

namespace tw {

/// The state behind Scene: the root, and who is due in each phase of a frame. Internal to the scene.
class SceneLoop {
public:
    static SceneLoop& Current();

    SceneLoop();

    void Step(float seconds);
    void Clear();
    void NotifyPause(bool paused);
    void NotifyQuit();

    void Enlist(Component& component);
    void Doom(Node& node) { doomed.emplace_back(&node); }
    std::shared_ptr<RoutineRun> Adopt(Routine routine);

    Node root;
    Signal<> frameStart;
    Signal<> animate;

private:
    void RunStarts();
    void RunStep(Component::Step step, void (Component::*method)());
    void RunRoutines(bool endOfFrame);
    void FreeDoomed();
    void Retire(Node& node);
    void DropIdle();

    std::vector<Ref<Component>> stepped;
    std::vector<std::shared_ptr<RoutineRun>> routines;
    std::vector<Ref<Node>> doomed;
    float unspentFixedTime = 0;
};

} // namespace tw
