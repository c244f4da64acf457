#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

#include <memory>
#include <ranges>
#include <string>
#include <string_view>

namespace tw {

/// An object of the scene tree: a name, a place relative to its parent, behaviours and children, which it owns.
/// Widgets live in canvas units and other nodes in world units, so a node directly under a widget starts afresh at the
/// world's origin.
class Node : public Component {
public:
    static void Declare(Binder<Node>& bind);

    Node();
    ~Node() override;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    /// The names from the root down to this node, apart by "/".
    std::string Path() const;

    /// Which cameras see it.
    int Layer() const { return layer; }
    void SetLayer(int newLayer) { layer = newLayer; }

    /// None for the scene's root and for a template's.
    Node* Parent() const { return parent; }
    int ChildCount() const { return int(children.size()); }
    Node& Child(int index) const { return *children.at(index); }

    /// A copy of the list, so that the children may be moved about while it is walked.
    std::vector<Node*> Children() const;

    /// The first node of that name below this one, nearest first; "a/b" is a "b" anywhere below an "a".
    Node* Find(std::string_view path) const;

    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;

    /// Moves the node to the end of another's children; without a parent, to the top of the scene.
    void SetParent(Node* newParent, bool keepWorldPosition = false);

    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent->ChildCount() - 1); }

    /// Spares a node at the top of the scene when another scene is loaded.
    void KeepAcrossScenes() { keptAcrossScenes = true; }
    bool KeptAcrossScenes() const { return keptAcrossScenes; }

    auto Behaviours() const
    {
        return behaviours | std::views::transform([](const auto& behaviour) { return behaviour.get(); });
    }

    /// Adds a behaviour or, when T is a node, a last child. Its creation and enable steps run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args)
    {
        auto made = std::make_unique<T>(std::forward<Args>(args)...);
        T& result = *made;
        Attach(std::move(made));
        return result;
    }

    void Attach(std::unique_ptr<Node> child);
    void Attach(std::unique_ptr<Behaviour> behaviour);

    /// For a widget, the offset from where the layout puts it.
    Vec3 LocalPosition() const { return position; }
    void SetLocalPosition(Vec3 value) { position = value; }
    Quat LocalRotation() const { return rotation; }
    void SetLocalRotation(Quat value) { rotation = value; }
    Vec3 LocalEuler() const { return ToEuler(rotation); }
    void SetLocalEuler(Vec3 degrees) { rotation = FromEuler(degrees); }
    Vec3 LocalScale() const { return scale; }
    void SetLocalScale(Vec3 value) { scale = value; }

    /// In the world; for a widget, its pivot on the canvas.
    Vec3 Position() const { return WorldMatrix()[3]; }
    void SetPosition(Vec3 value);
    Quat Rotation() const;
    void SetRotation(Quat value);
    Vec3 Euler() const { return ToEuler(Rotation()); }
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    Vec3 Right() const { return Rotation() * Vec3(1, 0, 0); }
    Vec3 Up() const { return Rotation() * Vec3(0, 1, 0); }
    void LookAt(Vec3 point, Vec3 up = {0, 1, 0});

    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 TransformPoint(Vec3 local) const { return WorldMatrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const { return glm::inverse(WorldMatrix()) * Vec4(world, 1); }

    bool IsWidget() const { return isWidget; }

protected:
    struct WidgetTag {};
    explicit Node(WidgetTag);

    /// The point of the parent that the local position is measured from.
    virtual Vec3 Origin() const { return {}; }

    /// A child came, went, moved among its siblings or changed its own active flag.
    virtual void OnChildrenChanged() {}

private:
    friend class Component;
    friend class SceneLoop;

    /// The parent, if it lives in the same units.
    const Node* SpaceParent() const { return parent && parent->isWidget == isWidget ? parent : nullptr; }

    void SetOwnFlag(bool value);
    void RefreshShowing();
    void SpreadShowing(std::vector<Component*>& affected);
    void CollectSubtree(std::vector<Component*>& components);
    std::unique_ptr<Node> Detach();

    std::string name;
    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Behaviour>> behaviours;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    int layer = 0;
    bool isWidget = false;
    bool active = true;
    bool showing = false;
    bool doomed = false;
    bool keptAcrossScenes = false;
};

} // namespace tw
