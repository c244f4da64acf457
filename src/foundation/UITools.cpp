#include "foundation/UITools.h"

namespace tw {

Node* UITools::LoadTemplate(std::string_view path)
{
    if (const size_t dot = path.rfind('.'); dot != 0) path = path.substr(0, dot);
    const std::string_view name = path.substr(path.rfind('/') + 1);
    return Template::Exists(name) ? &Template::Load(name) : nullptr;
}

Node& UITools::AddObject(Node& parent, const Node& original)
{
    Node& copy = Instantiate(original, parent);
    copy.SetLocalPosition(Vec3(0));
    if (!copy.IsWidget()) copy.SetLocalEuler(Vec3(0));
    copy.SetLocalScale(Vec3(1));
    copy.SetLayer(parent.Layer());
    return copy;
}

void UITools::Destroy(Node* node)
{
    if (!node) return;

    // Leaving a hidden parent must not bring the node to life for the rest of the frame.
    if (!node->ActiveInHierarchy()) node->SetActive(false);
    node->SetParent(nullptr, true);
    node->DestroyNode();
}

void UITools::DestroyChildren(Node& parent)
{
    for (Node* child : parent.Children()) Destroy(child);
}

void UITools::SetLayer(Node& node, int layer)
{
    for (Node* each : node.GetAllInChildren<Node>()) each->SetLayer(layer);
}

} // namespace tw
