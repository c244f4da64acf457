#pragma once

#include "core/Faults.h"
#include "engine/scene/Object.h"

#include <memory>
#include <vector>

namespace tw {

/// A list of listeners, called in the order they were connected. It may be changed, or destroyed, while it is raised:
/// a listener connected meanwhile waits for the next time, and one disconnected meanwhile is not called.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    /// Listens for as long as the signal lasts. An empty listener is ignored.
    void Connect(Listener listener) { Add(nullptr, std::move(listener)); }

    /// Listens until the owner is gone or disconnects.
    void Connect(const Object* owner, Listener listener) { Add(owner, std::move(listener)); }

    template <class Owner, class Class>
    void Connect(Owner* owner, void (Class::*method)(Args...))
    {
        Add(owner, [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Disconnect(const Object* owner)
    {
        for (const auto& slot : slots)
            if (slot->owner == owner->Identity()) slot->connected = false;
    }

    void Clear()
    {
        for (const auto& slot : std::exchange(slots, {})) slot->connected = false;
    }

    /// Calls every listener; an exception out of one is reported and does not keep the rest from hearing.
    void operator()(Args... args) const
    {
        for (const auto& slot : std::vector(slots))
            if (slot->Listening()) Guarded([&] { slot->listener(args...); });
    }

private:
    struct Slot {
        ObjectId owner;
        Listener listener;
        bool connected = true;

        bool Listening() const { return connected && (owner == ObjectId{} || owner.Alive()); }
    };

    void Add(const Object* owner, Listener listener)
    {
        if (!listener) return;
        std::erase_if(slots, [](const auto& slot) { return !slot->Listening(); });
        slots.push_back(std::make_shared<Slot>(Slot{owner ? owner->Identity() : ObjectId{}, std::move(listener)}));
    }

    std::vector<std::shared_ptr<Slot>> slots;
};

} // namespace tw
