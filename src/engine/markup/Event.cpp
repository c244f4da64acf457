/*
 * Works on its own list, and tests each target just before its call.
 */
#include "engine/markup/Event.h"

namespace tw {

void RunHandlers(std::vector<HandlerCall> calls, const void* value)
{
    for (const HandlerCall& call : calls)
        if (call.target) Guarded([&] { (*call.invoker)(*call.target, value); });
}

} // namespace tw
