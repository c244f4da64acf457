#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Signal.h"

namespace tw {

/// One call that a template has written into an event: a handler, its arguments and the component that has it.
struct HandlerCall {
    /// Takes the target and the value that the event carries, if any.
    using Invoker = std::function<void(Component&, const void*)>;

    Ref<Component> target;
    std::shared_ptr<const Invoker> invoker;
};

/// Runs the calls whose targets still exist.
void RunHandlers(std::vector<HandlerCall> calls, const void* value = nullptr);

/// A signal that a template can also bind: `onClick="OnClickClaim; #hint.SetActive(false)"`. It carries at most one
/// value. The template's calls come first.
template <class... Value>
class Event : public Signal<Value...> {
    static_assert(sizeof...(Value) <= 1);

public:
    void operator()(Value... value) const
    {
        RunHandlers(calls, &value...);
        Signal<Value...>::operator()(value...);
    }

    std::vector<HandlerCall> calls;
};

} // namespace tw
