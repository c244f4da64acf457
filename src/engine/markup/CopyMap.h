#pragma once

#include "engine/markup/Event.h"

#include <unordered_map>

namespace tw {

/// Which component of a copied subtree stands for which of the original. References into the subtree follow the copy;
/// those that lead out of it stay as they are.
class CopyMap {
public:
    void Add(const Component& original, Component& copy) { copies.emplace(&original, &copy); }

    template <class T>
    void Copy(const T& from, T& to) const
    {
        to = from;
    }

    template <class T>
    void Copy(const Ref<T>& from, Ref<T>& to) const
    {
        to = static_cast<T*>(Counterpart(from.Get()));
    }

    template <class T>
    void Copy(const std::vector<Ref<T>>& from, std::vector<Ref<T>>& to) const
    {
        to.resize(from.size());
        for (size_t i = 0; i < from.size(); ++i) Copy(from[i], to[i]);
    }

    void Copy(const std::vector<HandlerCall>& from, std::vector<HandlerCall>& to) const;

    /// Only the template's calls: listeners connected from code stay with the original.
    template <class... Value>
    void Copy(const Event<Value...>& from, Event<Value...>& to) const
    {
        Copy(from.calls, to.calls);
    }

private:
    Component* Counterpart(Component* original) const;

    std::unordered_map<const Component*, Component*> copies;
};

} // namespace tw
