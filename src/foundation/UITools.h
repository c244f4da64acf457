#pragma once

#include "engine/markup/Template.h"

#include <string_view>

/// Building copies of templates, and taking them down again.
namespace tw::UITools {

/// The template that a resource path ends in: "UI/Popup/Gift.xml" and "Gift" name the same one. Null when there is
/// none.
Node* LoadTemplate(std::string_view path);

/// A copy of the template as the parent's last child: at its origin, with scale 1 and on its layer.
Node& AddObject(Node& parent, const Node& original);

/// The same for a behaviour of a template; gives the copy's behaviour.
template <std::derived_from<Component> T>
    requires(!std::same_as<T, Node>)
T& AddObject(Node& parent, const T& original)
{
    return *AddObject(parent, original.GetNode()).template Get<T>();
}

/// Takes the node from its parent at once, and frees it at the end of the frame. Null is ignored.
void Destroy(Node* node);
void DestroyChildren(Node& parent);

/// Of the node and everything below it.
void SetLayer(Node& node, int layer);

} // namespace tw::UITools
