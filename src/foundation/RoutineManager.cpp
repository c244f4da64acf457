/*
 * Claims the single-instance slot first, then marks its node to outlive scene changes.
 */
#include "foundation/RoutineManager.h"

#include "engine/markup/Binder.h"

namespace tw {

TW_BEHAVIOUR(RoutineManager, CachedBehaviour) {}

void RoutineManager::Awake()
{
    SingletonBehaviour::Awake();
    GetNode().KeepAcrossScenes();
}

} // namespace tw
