#pragma once

#include <vector>

namespace tw {

/// A base that lists every behaviour of type T, so that a frame need not search the tree for them.
template <class T>
class Roster {
public:
    Roster(const Roster&) = delete;

    /// Those that are showing and enabled, oldest first.
    static std::vector<T*> Active()
    {
        std::vector<T*> active;
        for (Roster* member : Members())
            if (T* behaviour = static_cast<T*>(member); behaviour->IsActiveAndEnabled()) active.push_back(behaviour);
        return active;
    }

protected:
    Roster() { Members().push_back(this); }
    ~Roster() { std::erase(Members(), this); }

private:
    static std::vector<Roster*>& Members()
    {
        // Never freed, since a member may outlive the statics.
        static auto& members = *new std::vector<Roster*>;
        return members;
    }
};

} // namespace tw
