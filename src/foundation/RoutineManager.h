#pragma once

#include "foundation/Singleton.h"

namespace tw {

/// Hosts the routines of code that has no node of its own. They run on across scene changes.
class RoutineManager : public SingletonBehaviour<RoutineManager> {
public:
    static void Declare(Binder<RoutineManager>& bind);

    RoutineHandle SetRoutine(Routine routine) { return StartRoutine(std::move(routine)); }
    RoutineHandle SetRoutine(std::function<Routine()> lambda) { return StartRoutine(std::move(lambda)); }

private:
    void Awake() override;
};

} // namespace tw
