/*
 * Keeps a tree of nodes in which a parent owns its children and behaviours. Moving a node is a
 * Detach followed by an Attach, or by a direct insert when it stays among its siblings. Whether a
 * node is shown is stored in it and pushed down the tree by RefreshShowing, while world matrices
 * and rotations are worked out anew at each call by climbing the parents.
 */
#include "engine/scene/Node.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <deque>

namespace tw {

namespace {

/// "x y z", "x y", or one number for all three.
Vec3 ReadVector(std::string_view text, float missingZ)
{
    if (Words(text).size() != 2) return ParseValue<Vec3>(text);
    return {ParseValue<Vec2>(text), missingZ};
}

} // namespace

TW_BEHAVIOUR(Node, Component)
{
    TW_FIELDS(name, active, layer);
    bind.Copied(&Node::position, &Node::rotation, &Node::scale);
    bind.Attribute("pos", [](Node& node, std::string_view text) { node.position = ReadVector(text, 0); });
    // A missing z becomes 1, so "2 3" scales by (2, 3, 1); a 0 would flatten the node along z.
    bind.Attribute("scale", [](Node& node, std::string_view text) { node.scale = ReadVector(text, 1); });
    bind.Attribute("rotation", [](Node& node, std::string_view text) {
        // One number turns about z alone, so "90" means (0, 0, 90) degrees, whereas pos and scale
        // spread a single number over all three axes.
        node.SetLocalEuler(Words(text).size() == 1 ? Vec3(0, 0, ParseValue<float>(text)) : ParseValue<Vec3>(text));
    });
    TW_HANDLERS(SetActive, DestroyNode);
}

Node::Node()
{
    ownerNode = this;
}

Node::Node(WidgetTag) : Node()
{
    isWidget = true;
}

Node::~Node() = default;

std::string Node::Path() const
{
    // The topmost node's own name is left out: B under A, with A directly under the root, gives
    // "A/B".
    return parent && parent->parent ? parent->Path() + "/" + name : name;
}

std::vector<Node*> Node::Children() const
{
    std::vector<Node*> list;
    list.reserve(children.size());
    for (const auto& child : children) list.push_back(child.get());
    return list;
}

Node* Node::Find(std::string_view path) const
{
    const size_t slash = path.find('/');
    for (std::deque<const Node*> open{this}; !open.empty(); open.pop_front()) {
        for (const auto& child : open.front()->children) {
            if (child->name == path.substr(0, slash)) {
                // A match without the rest of the path below it does not end the search, so for
                // "a/b" a later "a" is tried as well.
                if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
            }
            open.push_back(child.get());
        }
    }
    return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const
{
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void Node::Attach(std::unique_ptr<Node> child)
{
    Node& added = *children.emplace_back(std::move(child));
    added.parent = this;
    OnChildrenChanged();
    added.RefreshShowing();
}

void Node::Attach(std::unique_ptr<Behaviour> behaviour)
{
    Behaviour& added = *behaviours.emplace_back(std::move(behaviour));
    added.ownerNode = this;
    added.Wake();
    added.RefreshLive();
}

// Needs a parent. The showing flag is left as it was, so a move between two shown parents gives
// Attach nothing to refresh. Dropping the result frees the whole subtree.
std::unique_ptr<Node> Node::Detach()
{
    const auto place = parent->children.begin() + SiblingIndex();
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    std::exchange(parent, nullptr)->OnChildrenChanged();
    return self;
}

void Node::SetParent(Node* newParent, bool keepWorldPosition)
{
    Node& target = newParent ? *newParent : Scene::Root();
    // The root has no parent to leave, and a node put below itself would cut its branch off from
    // the tree.
    if (!parent || target.IsWithin(*this)) throw std::logic_error(Path() + " cannot be moved under " + target.Path());

    const Vec3 worldPosition = keepWorldPosition ? Position() : Vec3();
    const Quat worldRotation = Rotation();
    target.Attach(Detach());
    if (!keepWorldPosition) return;
    SetPosition(worldPosition);
    SetRotation(worldRotation);
}

int Node::SiblingIndex() const
{
    if (!parent) return 0;
    return int(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) - parent->children.begin());
}

void Node::SetSiblingIndex(int index)
{
    Node& owner = *parent;
    std::unique_ptr<Node> self = Detach();
    // Detach has already shortened the list: with three siblings, an index of 2 or more appends
    // after the two that remain.
    owner.children.insert(owner.children.begin() + std::clamp(index, 0, owner.ChildCount()), std::move(self));
    parent = &owner;
}

void Node::SetOwnFlag(bool value)
{
    if (active == value) return;
    active = value;
    if (parent) parent->OnChildrenChanged();
    RefreshShowing();
}

void Node::RefreshShowing()
{
    std::vector<Component*> affected;
    SpreadShowing(affected);
    // The branch is gathered before the first call, so these steps may change child lists, and
    // every Wake comes before any RefreshLive.
    for (Component* component : affected) component->Wake();
    for (Component* component : affected) component->RefreshLive();
}

void Node::SpreadShowing(std::vector<Component*>& affected)
{
    const bool shouldShow = active && parent && parent->showing;
    // An unchanged node ends the descent: below a parent being hidden, a child that was itself
    // switched off is already not showing, nor is anything under it.
    if (shouldShow == showing) return;
    showing = shouldShow;
    affected.push_back(this);
    for (const auto& behaviour : behaviours) affected.push_back(behaviour.get());
    for (const auto& child : children) child->SpreadShowing(affected);
}

void Node::CollectSubtree(std::vector<Component*>& components)
{
    components.push_back(this);
    for (const auto& behaviour : behaviours) components.push_back(behaviour.get());
    for (const auto& child : children) child->CollectSubtree(components);
}

void Node::SetPosition(Vec3 value)
{
    // LocalMatrix adds Origin back, so it is taken off here: with an Origin of 10 and a target of
    // 15 in the parent's space, 5 is stored.
    position = (SpaceParent() ? parent->InverseTransformPoint(value) : value) - Origin();
}

Quat Node::Rotation() const
{
    return SpaceParent() ? parent->Rotation() * rotation : rotation;
}

void Node::SetRotation(Quat value)
{
    rotation = SpaceParent() ? glm::inverse(parent->Rotation()) * value : value;
}

void Node::LookAt(Vec3 point, Vec3 up)
{
    if (const Vec3 direction = point - Position(); direction != Vec3(0)) SetRotation(LookRotation(direction, up));
}

Mat4 Node::LocalMatrix() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(Origin() + position, 1)};
}

Mat4 Node::WorldMatrix() const
{
    return SpaceParent() ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}

} // namespace tw
