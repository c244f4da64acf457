#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>

namespace tw {

using Action = std::function<void()>;

/// Names one object for good: a slot is used again, but never with the same version.
struct ObjectId {
    uint32_t slot = 0;
    uint32_t version = 0;

    bool Alive() const;
    bool operator==(const ObjectId&) const = default;
};

/// Something that others can refer to without owning it; see Ref.
class Object {
public:
    Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId Identity() const { return identity; }

    /// The callback, made to do nothing once this object is gone. Wrap whatever captures `this` and is kept by another.
    template <class Callback>
    auto WhileAlive(Callback callback) const
    {
        return [self = identity, callback = std::move(callback)]<class... Args>(Args&&... args) mutable
            requires std::invocable<Callback&, Args...>
        {
            if (self.Alive()) callback(std::forward<Args>(args)...);
        };
    }

private:
    ObjectId identity;
};

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointer);

/// A reference that becomes empty when its object is freed. Using an empty one throws instead of touching freed memory.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <std::convertible_to<T*> Pointer>
        requires std::is_pointer_v<Pointer>
    Ref(Pointer object) : pointer(object), identity(object ? object->Identity() : ObjectId{})
    {}

    template <class Derived>
        requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>)
    Ref(const Ref<Derived>& other) : Ref(other.Get())
    {}

    T* Get() const { return identity.Alive() ? pointer : nullptr; }
    explicit operator bool() const { return identity.Alive(); }
    T& operator*() const { return *operator->(); }

    T* operator->() const
    {
        if (!identity.Alive()) ThrowEmptyRef(typeid(T*));
        return pointer;
    }

    bool operator==(const Ref& other) const { return Get() == other.Get(); }

private:
    T* pointer = nullptr;
    ObjectId identity;
};

} // namespace tw
