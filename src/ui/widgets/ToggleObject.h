#pragma once

#include "engine/scene/Node.h"

namespace tw {

/// Shows exactly one of several nodes.
class ToggleObject : public Behaviour {
public:
    static void Declare(Binder<ToggleObject>& bind);

    /// Hides them all and shows that one, so that even the one already showing starts afresh.
    void SetToggleObject(int index);

    int Current() const { return current; }

    /// Shows and hides nothing.
    void SetCurrent(int index) { current = index; }

    int Count() const { return int(obj.size()); }

    /// None past the end.
    Node* GetObject(int index) const { return index >= 0 && index < Count() ? obj[index].Get() : nullptr; }

private:
    std::vector<Ref<Node>> obj;
    int current = 0;
};

/// Switches from one of several nodes to another, and leaves the rest alone.
class ChangeState : public Behaviour {
public:
    static void Declare(Binder<ChangeState>& bind);

    /// Shows that one without hiding any.
    void Init(int state);
    void SetState(int state);

private:
    std::vector<Ref<Node>> states;
    int currentstate = 0;
};

} // namespace tw
