#pragma once

#include "engine/scene/Node.h"

namespace tw {

/// The node of that name below a model. It is made if neither the template nor the model's original supplied one.
inline Node& Anchor(Node& model, std::string_view name)
{
    if (Node* found = model.Find(name)) return *found;
    Node& made = model.Add<Node>();
    made.SetName(std::string(name));
    made.SetLayer(model.Layer());
    return made;
}

} // namespace tw
