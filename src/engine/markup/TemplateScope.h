#pragma once

#include "engine/base/Values.h"
#include "engine/markup/Event.h"
#include "engine/scene/Node.h"

namespace tw {

/// Resolves what the attributes of one template element name. Failures throw std::invalid_argument with the reason,
/// to which the loader adds the file and line.
class TemplateScope {
public:
    explicit TemplateScope(Node& node) : node(node) {}

    /// "#name" is the nearest node of that name: this one, then its subtree, then its parent's, and so on outwards.
    /// Any other text is the root of the template of that name.
    Node& FindNode(std::string_view reference) const;

    /// The calls of "Handler(1); Type.Handler; #name.Handler". `value` is the type that the event carries, if any.
    std::vector<HandlerCall> FindCalls(std::string_view text, const std::type_info* value = nullptr) const;

    template <class T>
    void Read(std::string_view text, T& value) const
    {
        ReadValue(text, value);
    }

    template <class T>
    void Read(std::string_view text, Ref<T>& value) const
    {
        value = FindNode(text).Get<T>();
        if (!value) RefuseValue(text, "of the kind that is wanted here");
    }

    template <class T>
    void Read(std::string_view text, std::vector<Ref<T>>& values) const
    {
        for (const std::string_view word : Words(text)) Read(word, values.emplace_back());
    }

    template <class... Value>
    void Read(std::string_view text, Event<Value...>& event) const
    {
        event.calls = FindCalls(text, &typeid(Value)...);
    }

private:
    HandlerCall FindCall(std::string_view text, const std::type_info* value) const;

    Node& node;
};

} // namespace tw
