#pragma once

#include "core/Shutdown.h"
#include "engine/scene/Node.h"

#include <memory>

namespace tw {

/// A plain object that exists once: made on first use, and kept until shutdown.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance()
    {
        static std::unique_ptr<T> instance;
        if (!instance) {
            instance = std::make_unique<T>();
            AtShutdown([] { instance.reset(); });
        }
        return *instance;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;
};

/// The base of the game's behaviours. A node is its own transform, so both names give the same thing.
class CachedBehaviour : public Behaviour {
public:
    Node& cachedObject() const { return GetNode(); }
    Node& cachedTransform() const { return GetNode(); }
};

/// A behaviour that exists at most once. Overrides of Awake and OnDestroy call these first.
template <class T>
class SingletonBehaviour : public CachedBehaviour {
public:
    /// None before the behaviour's creation step and after its destruction.
    static T* Instance() { return static_cast<T*>(registered.Get()); }

protected:
    /// A second one destroys its own node, unless the first is on its way out.
    void Awake() override
    {
        if (registered && !registered->Doomed()) return DestroyNode();
        registered = this;
    }

    void OnDestroy() override
    {
        if (registered.Get() == this) registered = nullptr;
    }

private:
    static inline Ref<CachedBehaviour> registered;
};

} // namespace tw
