/*
 * Holds one registry of type descriptions, reached by the tag that a template writes or by a
 * component's dynamic class. Publish enters a type in both maps, and Find and Of read them. Fields
 * and handlers are searched from the type itself up its chain of bases, so a derived type's entry
 * hides one of the same name further up.
 */
#include "engine/markup/TypeInfo.h"

#include "engine/scene/Node.h"

#include <fmt/format.h>

#include <unordered_map>

namespace tw {

namespace {

struct Registry {
    // The keys are views, so a tag's text must live as long as the registry.
    std::unordered_map<std::string_view, const TypeInfo*> byTag;
    std::unordered_map<const std::type_info*, const TypeInfo*> byClass;
};

Registry& TheRegistry()
{
    static Registry registry;
    return registry;
}

template <class Info>
const Info* FindNamed(const TypeInfo* type, std::vector<std::unique_ptr<Info>> TypeInfo::* list, std::string_view name)
{
    for (; type; type = type->base) {
        for (const auto& info : type->*list)
            if (info->name == name) return info.get();
    }
    return nullptr;
}

} // namespace

bool HandlerInfo::TakesEventValue(size_t parameters, size_t arguments, const std::type_info* last,
                                  const std::type_info* value) const
{
    // With two parameters, two written arguments leave the event's value unused, and one is enough
    // only if the value has exactly the second one's type, as no conversion is tried. `last` is
    // read only when there is at least one parameter.
    if (arguments == parameters) return false;
    if (arguments + 1 == parameters && value && *value == *last) return true;
    throw std::invalid_argument(fmt::format("'{}' takes {} argument(s), not {}", name, parameters, arguments));
}

void TypeInfo::Publish(std::string_view tag, const std::type_info& type)
{
    name = tag;
    TheRegistry().byTag[tag] = this;
    TheRegistry().byClass[&type] = this;
}

const TypeInfo* TypeInfo::Find(std::string_view tag)
{
    const auto found = TheRegistry().byTag.find(tag);
    return found == TheRegistry().byTag.end() ? nullptr : found->second;
}

const TypeInfo& TypeInfo::Of(const Component& component)
{
    const auto found = TheRegistry().byClass.find(&typeid(component));
    if (found == TheRegistry().byClass.end())
        throw std::logic_error(fmt::format("{} has no TW_BEHAVIOUR declaration", typeid(component).name()));
    return *found->second;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const
{
    return FindNamed(this, &TypeInfo::fields, fieldName);
}

const HandlerInfo* TypeInfo::FindHandler(std::string_view handlerName) const
{
    return FindNamed(this, &TypeInfo::handlers, handlerName);
}

std::vector<Component*> ComponentsOf(Node& node, std::string_view typeName)
{
    std::vector<Component*> components{&node};
    for (Behaviour* behaviour : node.Behaviours()) components.push_back(behaviour);
    if (!typeName.empty())
        std::erase_if(components, [&](Component* each) { return !TypeInfo::Of(*each).Is(typeName); });
    return components;
}

} // namespace tw
