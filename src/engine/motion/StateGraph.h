#pragma once

#include "engine/markup/Event.h"
#include "engine/motion/Clip.h"

#include <optional>
#include <string>

namespace tw {

/// What an <Animator> element says: its parameters, its states and the ways between them; see docs/motion.md.
struct StateGraph {
    /// A bool or a trigger is 0 or 1.
    struct Parameter {
        std::string name;
        float initial = 0;
    };

    /// Holds while a parameter equals a number, or while it does not.
    struct Test {
        size_t parameter;
        float number;
        bool equal;
    };

    struct Transition {
        size_t to;
        std::vector<Test> tests;
        /// Must be set too, and is cleared by taking the transition.
        std::optional<size_t> trigger;
        bool atEnd = false;
    };

    struct Cue {
        float time;
        std::vector<HandlerCall> calls;
    };

    struct State {
        std::string name;
        Clip clip;
        bool loop = false;
        float blend = 0;
        float speed = 1;
        std::optional<size_t> speedParameter;
        /// The state lasts only while these hold, and then gives way to `next`.
        std::vector<Test> holds;
        std::optional<size_t> next;
        std::vector<Transition> transitions;
        std::vector<HandlerCall> onEnter;
        /// In the order of time.
        std::vector<Cue> cues;
    };

    /// Throws AssetError with the file and line.
    static StateGraph Read(const XmlElement& element, Node& node);

    StateGraph CopiedBy(const CopyMap& map) const;
    std::optional<size_t> FindState(std::string_view name) const;
    std::optional<size_t> FindParameter(std::string_view name) const;

    std::vector<Parameter> parameters;
    /// The first is the default.
    std::vector<State> states;
    /// The ways into a state from any other.
    std::vector<Transition> entrances;
};

} // namespace tw
