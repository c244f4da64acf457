#pragma once

#include "core/Macros.h"
#include "engine/markup/CopyMap.h"
#include "engine/markup/TemplateScope.h"
#include "engine/markup/TypeInfo.h"

#include <tuple>

/// Makes a behaviour or a node class usable in templates, and opens the body of its
/// `static void Declare(Binder<Type>& bind)`:
///
///     TW_BEHAVIOUR(GiftPopup, AnimatedPopup)
///     {
///         TW_FIELDS(giftCell, claimClip);
///         TW_HANDLERS(OnClickClaim);
///     }
#define TW_BEHAVIOUR(Type, Base)                                                                                       \
    [[maybe_unused]] static const bool declared##Type = ::tw::Binder<Type>::Publish<Base>(#Type);                      \
    void Type::Declare([[maybe_unused]] ::tw::Binder<Type>& bind)

/// Members that a template sets under their own names. The references among them must be bound.
#define TW_FIELDS(...) TW_FOR_EACH(TW_BIND_FIELD, __VA_ARGS__) static_assert(true)

/// References that a template may leave out.
#define TW_OPTIONAL(...) TW_FOR_EACH(TW_BIND_OPTIONAL, __VA_ARGS__) static_assert(true)

/// Member functions that a template's events may call.
#define TW_HANDLERS(...) TW_FOR_EACH(TW_BIND_HANDLER, __VA_ARGS__) static_assert(true)

/// An attribute that sets part of a member: `TW_ATTRIBUTE(fontSize, format.size)`. Name the member in `bind.Copied`.
#define TW_ATTRIBUTE(name, part)                                                                                       \
    bind.Attribute(#name, [](auto& owner, std::string_view text) { ReadValue(text, owner.part); })

#define TW_BOUND_MEMBER(name) &std::remove_reference_t<decltype(bind)>::Type::name
#define TW_BIND_FIELD(name) bind.Field(#name, TW_BOUND_MEMBER(name));
#define TW_BIND_OPTIONAL(name) bind.Field(#name, TW_BOUND_MEMBER(name), false);
#define TW_BIND_HANDLER(name) bind.Handler(#name, TW_BOUND_MEMBER(name));

namespace tw {

// These are keyed on the member's type and not on its class, so that few of them are compiled.
namespace binding {

template <class T, class... Candidates>
constexpr bool IS_ANY_OF = (std::same_as<T, Candidates> || ...);

template <class T>
constexpr bool IS_REFERENCE = false;
template <class T>
constexpr bool IS_REFERENCE<Ref<T>> = true;
template <class T>
constexpr bool IS_REFERENCE<std::vector<Ref<T>>> = true;

template <class T>
bool Refer(Ref<T>& reference, Component& target)
{
    T* const itself = dynamic_cast<T*>(&target);
    reference = itself ? itself : target.Get<T>();
    return bool(reference);
}

template <class T>
bool Refer(std::vector<Ref<T>>& references, Component& target)
{
    return Refer(references.emplace_back(), target);
}

template <class Value>
class CopiedMember : public FieldInfo {
public:
    CopiedMember(std::string_view name, Value Component::* member) : FieldInfo(name), member(member) {}

    void Copy(const Component& from, Component& to, const CopyMap& map) const override
    {
        map.Copy(from.*member, to.*member);
    }

protected:
    Value Component::* member;
};

template <class Value>
class Member final : public CopiedMember<Value> {
public:
    Member(std::string_view name, Value Component::* member, bool required)
        : CopiedMember<Value>(name, member), required(required)
    {}

    void Read(Component& owner, std::string_view text, const TemplateScope& scope) const override
    {
        scope.Read(text, owner.*this->member);
    }

    std::span<float> Numbers([[maybe_unused]] Component& owner) const override
    {
        if constexpr (IS_ANY_OF<Value, float, Vec2, Vec3, Vec4, Color>)
            return {reinterpret_cast<float*>(&(owner.*this->member)), sizeof(Value) / (sizeof(float))};
        return {};
    }

    bool IsReference() const override { return IS_REFERENCE<Value>; }

    bool Refer(Component& owner, Component& target) const override
    {
        if constexpr (IS_REFERENCE<Value>) return binding::Refer(owner.*this->member, target);
        return false;
    }

    bool IsMissing(const Component& owner) const override
    {
        if constexpr (IS_REFERENCE<Value>) return required && owner.*this->member == Value{};
        return false;
    }

private:
    bool required;
};

template <class Owner>
class Attribute final : public FieldInfo {
public:
    using Reader = void (*)(Owner&, std::string_view);

    Attribute(std::string_view name, Reader reader) : FieldInfo(name), reader(reader) {}

    void Read(Component& owner, std::string_view text, const TemplateScope&) const override
    {
        reader(static_cast<Owner&>(owner), text);
    }

private:
    Reader reader;
};

template <class Result, class... Parameters>
class Method final : public HandlerInfo {
public:
    using Pointer = Result (Component::*)(Parameters...);

    Method(std::string_view name, Pointer method) : HandlerInfo(name), method(method) {}

    HandlerCall::Invoker Bind(std::span<const std::string_view> arguments, const std::type_info* value) const override
    {
        constexpr size_t COUNT = sizeof...(Parameters);
        const std::type_info* const types[] = {nullptr, &typeid(Parameters)...};
        const bool takesValue = TakesEventValue(COUNT, arguments.size(), types[COUNT], value);

        std::tuple<std::decay_t<Parameters>...> written{};
        [[maybe_unused]] size_t next = 0;
        std::apply(
            [&](auto&... each) { ((next < arguments.size() ? ReadValue(arguments[next++], each) : void()), ...); },
            written);

        return [=, method = method](Component& target, [[maybe_unused]] const void* eventValue) {
            auto values = written;
            if constexpr (COUNT > 0) {
                auto& last = std::get<COUNT - 1>(values);
                if (takesValue) last = *static_cast<const std::decay_t<decltype(last)>*>(eventValue);
            } else {
                (void)takesValue;
            }
            std::apply([&](auto&... each) { (target.*method)(each...); }, values);
        };
    }

private:
    Pointer method;
};

} // namespace binding

/// Collects what a class offers to templates. Copying a node copies exactly the members named here.
template <class T>
class Binder {
public:
    using Type = T;

    template <class Value, class Class>
    void Field(std::string_view name, Value Class::* member, bool required = true)
    {
        info.fields.emplace_back(new binding::Member<Value>(name, static_cast<Value Component::*>(member), required));
    }

    /// An attribute that is no single member. Whatever the reader sets must also be named as a field or as copied.
    void Attribute(std::string_view name, binding::Attribute<T>::Reader reader)
    {
        info.fields.emplace_back(new binding::Attribute<T>(name, reader));
    }

    /// Members that a copy takes over although no attribute has their name.
    template <class... Value, class... Class>
    void Copied(Value Class::*... members)
    {
        (info.fields.emplace_back(new binding::CopiedMember<Value>("", static_cast<Value Component::*>(members))), ...);
    }

    template <class Result, class Class, class... Parameters>
    void Handler(std::string_view name, Result (Class::*method)(Parameters...))
    {
        using Method = binding::Method<Result, Parameters...>;
        info.handlers.emplace_back(new Method(name, static_cast<Method::Pointer>(method)));
    }

    /// The type reads its element's children itself, in Component::ReadContent.
    void Content() { info.takesContent = true; }

    /// The class's declaration. A class without one, such as SingletonBehaviour<T>, offers what Behaviour does.
    static TypeInfo& Info()
    {
        static TypeInfo info = [] {
            Binder binder;
            if constexpr (requires { T::Declare(binder); }) T::Declare(binder);
            if constexpr (std::derived_from<T, Behaviour> && !std::same_as<T, Behaviour>)
                binder.info.base = &Binder<Behaviour>::Info();
            return std::move(binder.info);
        }();
        return info;
    }

    template <class Base>
    static bool Publish(std::string_view tag)
    {
        static_assert(std::derived_from<T, Base>);
        Info().base = &Binder<Base>::Info();
        Info().isNode = std::derived_from<T, Node>;
        if constexpr (std::default_initializable<T>) Info().create = [] { return std::unique_ptr<Component>(new T); };
        Info().isInstance = [](const Component& node) { return node.Get<T>() != nullptr; };
        Info().Publish(tag, typeid(T));
        return true;
    }

private:
    TypeInfo info;
};

} // namespace tw
