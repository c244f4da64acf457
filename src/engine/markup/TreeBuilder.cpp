/*
 * Builds a tree of nodes from expanded markup in three passes. MakeNode creates the nodes and
 * behaviours and notes them in `made`, ReadAttributes sets fields and binds references, and Finish
 * reads content and reports missing references. The passes can't be merged: an attribute may name
 * a node further down, and a `ref` sets a field of a component further up.
 */
#include "engine/markup/TreeBuilder.h"

#include "core/Assets.h"
#include "engine/markup/TemplateScope.h"
#include "engine/markup/TypeInfo.h"

#include <fmt/format.h>

namespace tw {

namespace {

/// "Type.member" as its two halves; the first is empty when there is no dot.
std::pair<std::string_view, std::string_view> SplitQualified(std::string_view name)
{
    const size_t dot = name.find('.');
    if (dot == name.npos) return {{}, name};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

/// Runs the step, and adds the element's place to what it refuses.
template <class Step>
void At(const XmlElement& element, std::string_view subject, Step step)
{
    // An AssetError can come from another template that the step loads; its text is kept and this
    // element's place added.
    try {
        step();
    } catch (const std::invalid_argument& error) {
        element.Fail(fmt::format("{}: {}", subject, error.what()));
    } catch (const AssetError& error) {
        element.Fail(fmt::format("{}: {}", subject, error.what()));
    }
}

class TreeBuilder {
public:
    std::unique_ptr<Node> Build(const XmlElement& root)
    {
        // Needs expanded markup: Expand has refused tags without a TypeInfo, so Find gives no null
        // here.
        if (!TypeInfo::Find(root.tag)->isNode) root.Fail("a template's root must be a node, not a behaviour");
        std::unique_ptr<Node> tree = MakeNode(root);
        for (const Made& each : made) ReadAttributes(each);
        for (const Made& each : made) Finish(each);
        return tree;
    }

private:
    /// An element with the components that take its attributes, its own first.
    struct Made {
        // Points into the markup given to Build, which must outlive the builder's work.
        const XmlElement* element;
        std::vector<Component*> components;
    };

    template <class T>
    static std::unique_ptr<T> Create(const XmlElement& element, std::string_view tag)
    {
        const TypeInfo* type = TypeInfo::Find(tag);
        // The cast below rests on the test of isNode, which keeps a node type out of a Behaviour
        // pointer and the reverse.
        if (!type || !type->create || type->isNode != std::same_as<T, Node>)
            element.Fail(fmt::format("'{}' is no behaviour that can be made", tag));
        return std::unique_ptr<T>(static_cast<T*>(type->create().release()));
    }

    static Component* AddBehaviour(Node& node, const XmlElement& element, std::string_view tag)
    {
        std::unique_ptr<Behaviour> behaviour = Create<Behaviour>(element, tag);
        Component* const added = behaviour.get();
        node.Attach(std::move(behaviour));
        return added;
    }

    std::unique_ptr<Node> MakeNode(const XmlElement& element)
    {
        std::unique_ptr<Node> node = Create<Node>(element, element.tag);
        const auto references = Words(element.Find("ref").value_or(""));
        // Without a `name`, the last reference gives it: `ref="title Shop.closeButton"` names the
        // node closeButton. FindNode relies on names once attributes are read.
        node->SetName(std::string(
            element.Find("name").value_or(references.empty() ? "" : SplitQualified(references.back()).second)));

        made.push_back({&element, {node.get()}});
        // These behaviours share the element's attributes with the node, whereas one written as a
        // child gets its own entry. Children must come after this loop, since they change what
        // made.back() is.
        for (const std::string_view tag : Words(element.Find("behaviour").value_or("")))
            made.back().components.push_back(AddBehaviour(*node, element, tag));
        if (TypeInfo::Of(*node).TakesContent()) return node;

        for (const XmlElement& child : element.children) {
            const TypeInfo& type = *TypeInfo::Find(child.tag);
            if (type.isNode) {
                node->Attach(MakeNode(child));
                continue;
            }
            if (!child.children.empty() && !type.TakesContent()) child.Fail("this behaviour takes no children");
            made.push_back({&child, {AddBehaviour(*node, child, child.tag)}});
        }
        return node;
    }

    static void ReadAttributes(const Made& each)
    {
        Component& own = *each.components.front();
        Node& node = own.GetNode();
        // Set before the element's attributes, so one that sets the layer has the last word.
        // `made` lists parents first, so the parent's attributes have been read by now.
        if (&own == &node && node.Parent()) node.SetLayer(node.Parent()->Layer());

        for (const auto& [name, value] : each.element->attributes) {
            if (name == "behaviour") continue;
            At(*each.element, name, [&] {
                if (name != "ref") return ReadField(each, name, value);
                for (const std::string_view reference : Words(value)) BindReference(own, reference);
            });
        }
    }

    static void ReadField(const Made& each, std::string_view name, std::string_view value)
    {
        const auto [typeName, fieldName] = SplitQualified(name);
        // The first component with the field takes the value, the element's own before the added
        // behaviours. `Fade.time` passes over components that are no Fade, and so reaches a field
        // that an earlier one would hide.
        for (Component* component : each.components) {
            const TypeInfo& type = TypeInfo::Of(*component);
            const FieldInfo* field = typeName.empty() || type.Is(typeName) ? type.FindField(fieldName) : nullptr;
            if (field) return field->Read(*component, value, TemplateScope(component->GetNode()));
        }
        throw std::invalid_argument(fmt::format("<{}> has no such attribute", each.element->tag));
    }

    static void BindReference(Component& target, std::string_view name)
    {
        const auto [typeName, fieldName] = SplitQualified(name);
        // The search starts at the element's own node and goes outwards. A field of that name that
        // is no reference is passed over, but the first that is one decides: if it refuses the
        // element, nothing further out is tried.
        for (Node* at = &target.GetNode(); at; at = at->Parent()) {
            for (Component* owner : ComponentsOf(*at, typeName)) {
                const FieldInfo* field = TypeInfo::Of(*owner).FindField(fieldName);
                if (!field || !field->IsReference()) continue;
                if (!field->Refer(*owner, target)) RefuseValue(name, "a reference to this kind of element");
                return;
            }
        }
        RefuseValue(name, "a reference that anything above declares");
    }

    static void Finish(const Made& each)
    {
        Component& own = *each.components.front();
        // Content goes to the element's own component alone, after the attributes of the whole
        // tree are set.
        if (TypeInfo::Of(own).TakesContent()) {
            try {
                own.ReadContent(*each.element, TemplateScope(own.GetNode()));
            } catch (const std::invalid_argument& error) {
                each.element->Fail(error.what());
            }
        }
        for (const Component* component : each.components) RequireReferences(*each.element, *component);
    }

    static void RequireReferences(const XmlElement& element, const Component& component)
    {
        const TypeInfo& own = TypeInfo::Of(component);
        // Names are collected through the base types too, so one error lists them together:
        // "nothing is bound to Shop's 'title' 'icon'".
        std::string missing;
        for (const TypeInfo* type = &own; type; type = type->base) {
            for (const auto& field : type->fields)
                if (field->IsMissing(component)) missing += fmt::format(" '{}'", field->name);
        }
        if (!missing.empty()) element.Fail(fmt::format("nothing is bound to {}'s{}", own.name, missing));
    }

    std::vector<Made> made;
};

} // namespace

std::unique_ptr<Node> BuildTree(const XmlElement& root)
{
    return TreeBuilder().Build(root);
}

} // namespace tw
