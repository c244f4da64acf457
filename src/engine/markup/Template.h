#pragma once

#include "engine/scene/Node.h"

namespace tw {

struct XmlElement;

/// The stored trees of nodes under assets/ui and assets/scenes; docs/engine.md describes the markup. A template is
/// named by its file, without folder and extension.
namespace Template {

bool Exists(std::string_view name);

/// The template's nodes, built and checked once and kept until shutdown. They are outside the scene, never run, and
/// are there to be copied. Throws AssetError with the file and line.
Node& Load(std::string_view name);

/// The same for markup that is in no file.
Node& Parse(std::string_view xml);

/// Every template that can be loaded by itself, which leaves out the kit's parts.
std::vector<std::string> Names();

} // namespace Template

/// A deep copy of a template or of a live subtree, as the parent's last child. Its creation and enable steps run before
/// this returns, even under a hidden parent; those of its hidden nodes wait until they show.
Node& Instantiate(const Node& original, Node& parent);

/// Copies the behaviour's node, and gives the copy's behaviour.
template <std::derived_from<Component> T>
    requires(!std::same_as<T, Node>)
T& Instantiate(const T& original, Node& parent)
{
    return *Instantiate(original.GetNode(), parent).template Get<T>();
}

/// Builds the template of that name and gives the T on its root; throws AssetError when it has none.
template <class T = Node>
T& Instantiate(std::string_view templateName, Node& parent);

[[noreturn]] void ThrowWrongTemplateRoot(std::string_view templateName);

template <class T>
T& Instantiate(std::string_view templateName, Node& parent)
{
    const Node& original = Template::Load(templateName);
    if (!original.Get<T>()) ThrowWrongTemplateRoot(templateName);
    return *Instantiate(original, parent).template Get<T>();
}

} // namespace tw
