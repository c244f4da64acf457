/*
 * Waits on the scene's root, so that the caller may be gone before its programs are forgotten.
 */
#include "engine/world/Programs.h"

#include "engine/gfx/Shader.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"

namespace tw {

void ForgetProgramsOnceIdle(std::vector<std::string> names, float seconds, std::function<bool()> wanted)
{
    Scene::Root().StartRoutine(
        [](std::vector<std::string> names, float seconds, std::function<bool()> wanted) -> Routine {
            const long mark = Shader::Uses();
            co_await RealSeconds(seconds);
            if (wanted && wanted()) co_return;
            for (const std::string& name : names) Shader::ForgetUnusedSince(name, mark);
        }(std::move(names), seconds, std::move(wanted)));
}

} // namespace tw
