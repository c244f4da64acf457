#pragma once

#include "engine/motion/Pose.h"
#include "engine/motion/StateGraph.h"

namespace tw {

/// A state machine of clips that a template declares; see docs/motion.md. It runs only while it is enabled and
/// showing: hiding it cancels the events still to come and clears its bools, integers and triggers, and showing it
/// starts the default state afresh. An unknown name of a parameter or state is reported as a fault.
class Animator : public Behaviour {
public:
    static void Declare(Binder<Animator>& bind);

    // What these bring about happens in the frame's animation phase, never inside the call.
    void SetBool(const std::string& name, bool value) { Set(name, value, false); }
    void SetInteger(const std::string& name, int value) { Set(name, float(value), false); }
    void SetFloat(const std::string& name, float value) { Set(name, value, true); }
    void SetTrigger(const std::string& name) { Set(name, 1, false); }
    void ResetTrigger(const std::string& name) { Set(name, 0, false); }

    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return int(GetFloat(name)); }
    float GetFloat(std::string_view name) const;
    bool HasParameter(std::string_view name) const { return graph.FindParameter(name).has_value(); }

    /// Enters the state at once, also when it is the current one. A hidden animator starts there when next shown.
    void Play(const std::string& state);

    /// Clears the bools, integers and triggers and goes back to the default state.
    void Rebind();

    const std::string& CurrentState() const { return graph.states.at(current).name; }

    /// A factor on the pace of every state.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    void ReadContent(const XmlElement& element, const TemplateScope& scope) override;
    void CopyState(const Component& original, const CopyMap& map) override;

    /// With the state's name, after the state's own `onEnter`.
    Signal<const std::string&> onStateEntered;

private:
    using Transition = StateGraph::Transition;

    void OnEnable() override;
    void OnDisable() override;

    void Set(std::string_view name, float value, bool lasting);
    std::optional<size_t> RequireParameter(std::string_view name) const;
    void ResetParameters();
    bool Hold(const std::vector<StateGraph::Test>& tests) const;

    void Tick();
    void Advance(float seconds);
    bool RunCues();
    bool Follow(bool atEnd);
    bool Take(const Transition& transition);
    void Enter(size_t state, bool blended);

    float speed = 1;
    std::optional<bool> unscaled;
    StateGraph graph;

    std::vector<float> values;
    /// For each entrance: whether its tests have come to hold since it was last taken.
    std::vector<bool> armed;
    Pose pose;
    size_t current = 0;
    size_t nextCue = 0;
    float time = 0;
    float blendLeft = 0;
    bool finished = false;
    /// Changes when a state is entered or the animator stops, which ends what it was in the middle of.
    int revision = 0;
};

} // namespace tw
