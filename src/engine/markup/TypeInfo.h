#pragma once

#include "engine/markup/Event.h"

#include <span>
#include <string_view>

namespace tw {

/// One thing that a template can set on a type.
class FieldInfo {
public:
    explicit FieldInfo(std::string_view name) : name(name) {}
    virtual ~FieldInfo() = default;

    virtual void Read(Component&, std::string_view, const TemplateScope&) const {}
    virtual void Copy(const Component&, Component&, const CopyMap&) const {}

    /// The numbers that it consists of, for animating it; none unless it is a float, a vector or a colour.
    virtual std::span<float> Numbers(Component&) const { return {}; }

    /// Whether `ref="name"` can bind it.
    virtual bool IsReference() const { return false; }

    /// Points it at the target, or at a fitting component of the target's node; false when nothing there fits.
    virtual bool Refer(Component&, Component&) const { return false; }

    /// Whether it is a required reference that nothing was bound to.
    virtual bool IsMissing(const Component&) const { return false; }

    const std::string_view name;
};

/// One function of a type that a template's events can call.
class HandlerInfo {
public:
    explicit HandlerInfo(std::string_view name) : name(name) {}
    virtual ~HandlerInfo() = default;

    /// Reads the written arguments. A last parameter that has none takes the event's value.
    virtual HandlerCall::Invoker Bind(std::span<const std::string_view> arguments,
                                      const std::type_info* value) const = 0;

    const std::string_view name;

protected:
    /// Whether the last parameter is left for the event's value; throws when the call does not fit either way.
    bool TakesEventValue(size_t parameters, size_t arguments, const std::type_info* last,
                         const std::type_info* value) const;
};

/// What templates know of a class of node or behaviour; see Binder.
struct TypeInfo {
    std::string_view name;
    const TypeInfo* base = nullptr;
    std::unique_ptr<Component> (*create)() = nullptr;
    bool isNode = false;
    /// Whether the node is of the type, or has a behaviour that is.
    bool (*isInstance)(const Component& node) = nullptr;
    bool takesContent = false;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<std::unique_ptr<HandlerInfo>> handlers;

    /// Makes the type usable as a tag.
    void Publish(std::string_view tag, const std::type_info& type);

    static const TypeInfo* Find(std::string_view tag);

    /// Throws when the component's class was never declared.
    static const TypeInfo& Of(const Component& component);

    const FieldInfo* FindField(std::string_view fieldName) const;
    const HandlerInfo* FindHandler(std::string_view handlerName) const;
    bool Is(std::string_view typeName) const { return name == typeName || (base && base->Is(typeName)); }
    bool TakesContent() const { return takesContent || (base && base->TakesContent()); }
};

/// The node and then its behaviours; with a type name, only those of that type.
std::vector<Component*> ComponentsOf(Node& node, std::string_view typeName = {});

} // namespace tw
