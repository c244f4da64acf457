#pragma once

#include "engine/scene/Object.h"
#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace tw {

class CopyMap;
class Node;
class TemplateScope;
struct XmlElement;
template <class T>
class Binder;

/// What takes part in the frame loop: a node, or a behaviour on one. Any of them speaks for its node, so that
/// `label->SetActive(false)` hides whatever the label sits on.
class Component : public Object {
public:
    Node& GetNode() const { return *ownerNode; }

    /// Shows or hides the node. The enable and disable steps of everything affected run before it returns.
    void SetActive(bool active);
    bool ActiveSelf() const;
    bool ActiveInHierarchy() const;

    /// Frees the node and its subtree at the end of the frame. Until then all of it can still be used.
    void DestroyNode();

    /// Whether the node, or one above it, is to be freed at the end of this frame.
    bool Doomed() const;

    /// The first T on the node: the node itself or one of its behaviours.
    template <class T>
    T* Get() const
    {
        return static_cast<T*>(Search(Reach::NODE, &As<T>));
    }

    /// The first T on the node or below it, hidden ones included.
    template <class T>
    T* GetInChildren() const
    {
        return static_cast<T*>(Search(Reach::SUBTREE, &As<T>));
    }

    /// The nearest T on the node or above it.
    template <class T>
    T* GetInParent() const
    {
        return static_cast<T*>(Search(Reach::ANCESTORS, &As<T>));
    }

    /// Every T on the node or below it in tree order, hidden ones included. Good until the end of the frame.
    template <class T>
    std::vector<T*> GetAllInChildren() const
    {
        std::vector<T*> found;
        for (Component* component : Subtree())
            if (T* match = dynamic_cast<T*>(component)) found.push_back(match);
        return found;
    }

    /// Runs the routine up to its first wait, and on from there until it ends or the node is hidden or destroyed.
    /// On a hidden node nothing starts.
    RoutineHandle StartRoutine(Routine routine);
    RoutineHandle StartRoutine(std::function<Routine()> lambda);

    /// Runs the action after that much game time, as a routine would.
    RoutineHandle After(float seconds, Action action);

    void StopAllRoutines();

    /// Whether the frame steps run: enabled, on a node that is showing.
    bool IsActiveAndEnabled() const { return live; }

    /// Takes the template element of a type that declares `bind.Content()`, once every node of the template exists.
    virtual void ReadContent(const XmlElement&, const TemplateScope&) {}

    /// Takes over from the original, which has this very type, what its declared fields do not hold.
    virtual void CopyState(const Component&, const CopyMap&) {}

protected:
    /// Once, when the node first shows. All of a template's creation steps run before any of its enable steps.
    virtual void Awake() {}
    virtual void OnEnable() {}

    /// Once, before the first frame step.
    virtual void Start() {}
    virtual void OnDisable() {}

    /// Just before the freeing, if the creation step ran.
    virtual void OnDestroy() {}

    /// The window was minimised or restored.
    virtual void OnApplicationPause(bool) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Behaviour;
    friend class Node;
    friend class SceneLoop;

    enum class Reach { NODE, SUBTREE, ANCESTORS };
    enum Step : uint8_t { FIXED_UPDATE = 1, UPDATE = 2, LATE_UPDATE = 4 };

    // A step that is not overridden takes itself off the loop, so that idle components cost nothing.
    virtual void FixedUpdate() { steps &= ~FIXED_UPDATE; }
    virtual void Update() { steps &= ~UPDATE; }
    virtual void LateUpdate() { steps &= ~LATE_UPDATE; }

    template <class T>
    static void* As(Component& component)
    {
        return dynamic_cast<T*>(&component);
    }

    void* Search(Reach reach, void* (*match)(Component&)) const;
    std::vector<Component*> Subtree() const;
    void Wake();
    void RefreshLive();

    Node* ownerNode = nullptr;
    std::vector<RoutineHandle> routines;
    uint8_t steps = FIXED_UPDATE | UPDATE | LATE_UPDATE;
    bool wantsEnabled = true;
    bool awake = false;
    bool live = false;
    bool started = false;
    bool inLoop = false;
};

/// Logic attached to a node.
class Behaviour : public Component {
public:
    static void Declare(Binder<Behaviour>& bind);

    bool Enabled() const { return wantsEnabled; }

    /// Switches the frame steps on or off, with the enable or disable step. Routines run on regardless.
    void SetEnabled(bool enabled);
};

} // namespace tw
