/*
 * Turns the XML of an animator into a StateGraph in which states and parameters refer to each
 * other by index. GraphReader goes over the states twice: first it creates them all by name, then
 * it fills them in, so that a state can name one that comes after it. Parameters are added as they
 * are met. A copy of a graph keeps the indexes and redirects only what points into the node tree,
 * the clips and the handler calls.
 */
#include "engine/motion/StateGraph.h"

#include "engine/markup/CopyMap.h"
#include "engine/markup/TemplateScope.h"

namespace tw {

namespace {

// What a <State> may carry besides the attributes of its clip; ReadState refuses the rest.
constexpr std::string_view STATE_ATTRIBUTES[] = {"name", "loop",  "blend", "speed",   "on",
                                                 "when", "while", "next",  "onEnter", "onEnd"};

template <class Named>
std::optional<size_t> IndexOf(const std::vector<Named>& all, std::string_view name)
{
    const auto found = std::ranges::find(all, name, &Named::name);
    return found == all.end() ? std::nullopt : std::optional<size_t>(found - all.begin());
}

class GraphReader {
public:
    explicit GraphReader(Node& node) : node(node) {}

    // Can only be called on a temporary, since it moves the finished graph out of the reader.
    StateGraph Read(const XmlElement& element) &&
    {
        // "coins=3 open" starts `coins` at 3 and `open` at 0. This has to come before the states,
        // because the first mention of a parameter fixes its initial value.
        for (const std::string_view word : Words(element.Find("parameters").value_or(""))) {
            const auto parts = Split(word, '=');
            Parameter(parts[0], parts.size() > 1 ? ParseValue<float>(parts[1]) : 0);
        }
        if (element.children.empty()) element.Fail("an animator needs a <State>");
        for (const XmlElement& child : element.children) {
            if (child.tag != "State") child.Fail("an animator holds only <State>");
            if (graph.FindState(child.Require("name"))) child.Fail("another state has the same name");
            // The animator's own `blend` becomes the default, which ReadState replaces where the
            // state has one.
            graph.states.push_back(
                {.name = std::string(child.Require("name")), .blend = ReadAttribute(element, "blend", 0.0f)});
        }
        // Each child has added exactly one state, so both lists share their indexes. No state is
        // added from here on, which keeps the references that ReadState holds valid.
        for (size_t i = 0; i < graph.states.size(); ++i) ReadState(element.children[i], i);
        return std::move(graph);
    }

private:
    /// A parameter comes into being where it is first named.
    size_t Parameter(std::string_view name, float initial = 0)
    {
        // Taking an unsigned char keeps std::isalnum defined for bytes above 127.
        const auto isLetter = [](unsigned char c) { return std::isalnum(c) || c == '_'; };
        if (name.empty() || !std::ranges::all_of(name, isLetter)) RefuseValue(name, "the name of a parameter");
        // For a name that is already known, `initial` is ignored.
        if (!graph.FindParameter(name)) graph.parameters.push_back({std::string(name), initial});
        return *graph.FindParameter(name);
    }

    // Gives nothing when the attribute is absent, and fails when it names a state that does not
    // exist.
    std::optional<size_t> ReadStateName(const XmlElement& element, std::string_view attribute) const
    {
        const auto name = element.Find(attribute);
        if (name && !graph.FindState(*name)) element.Fail("there is no state named '" + std::string(*name) + "'");
        return name ? graph.FindState(*name) : std::nullopt;
    }

    /// "flag", "!flag", "count=2" and "count!=2", apart by blanks.
    std::vector<StateGraph::Test> ReadTests(const XmlElement& element, std::string_view attribute)
    {
        std::vector<StateGraph::Test> tests;
        ReadingAttribute(element, attribute, [&] {
            for (const std::string_view word : Words(element.Find(attribute).value_or(""))) {
                const size_t sign = word.find('=');
                // A bare word is tested against 0: "flag" becomes "not equal to 0" and "!flag"
                // becomes "equal to 0". In "count!=2" the part before the sign is "count!", so the
                // test is "not equal to 2" and the name loses its last character. `negated` serves
                // as 0 or 1 in these lengths.
                const bool negated = sign == word.npos ? word.starts_with('!') : word.substr(0, sign).ends_with('!');
                if (sign == word.npos)
                    tests.push_back({Parameter(word.substr(negated)), 0, negated});
                else
                    tests.push_back({Parameter(word.substr(0, sign - negated)),
                                     ParseValue<float>(word.substr(sign + 1)), !negated});
            }
        });
        return tests;
    }

    // Without `when` the list of tests is empty, and nothing but the trigger or the end of the
    // state holds the transition back.
    StateGraph::Transition ReadTransition(const XmlElement& element, size_t to)
    {
        StateGraph::Transition transition{to, ReadTests(element, "when")};
        if (const auto trigger = element.Find("on"))
            ReadingAttribute(element, "on", [&] { transition.trigger = Parameter(*trigger); });
        return transition;
    }

    std::vector<HandlerCall> ReadCalls(const XmlElement& element, std::string_view attribute) const
    {
        std::vector<HandlerCall> calls;
        ReadingAttribute(element, attribute,
                         [&] { calls = TemplateScope(node).FindCalls(element.Find(attribute).value_or("")); });
        return calls;
    }

    void ReadState(const XmlElement& element, size_t index)
    {
        for (const auto& [name, value] : element.attributes)
            if (!std::ranges::count(STATE_ATTRIBUTES, name) && !std::ranges::count(Clip::AttributeNames(), name))
                element.Fail("<State> has no attribute '" + name + "'");

        StateGraph::State& state = graph.states[index];
        // The clip comes first, because the checks of `loop` and of the events, and the time of
        // `onEnd`, need its duration.
        state.clip = Clip::Read(element, node, Ease::IN_OUT_SINE);
        state.loop = ReadAttribute(element, "loop", false);
        // A loop of no length would never get from one round to the next.
        if (state.loop && state.clip.duration == 0) element.Fail("a loop needs a time");
        state.blend = ReadAttribute(element, "blend", state.blend);
        ReadSpeed(element, state);
        state.next = ReadStateName(element, "next");
        state.holds = ReadTests(element, "while");
        state.onEnter = ReadCalls(element, "onEnter");
        // `on` and `when` together make one way in, which needs both. `while` adds a way in of its
        // own, so a state that has all three can be entered by either.
        if (element.Find("on") || element.Find("when")) graph.entrances.push_back(ReadTransition(element, index));
        if (!state.holds.empty()) graph.entrances.push_back({index, state.holds});

        for (const XmlElement& child : element.children) ReadChild(child, state);
        // No event lies beyond the duration, so adding this cue last keeps the cues in order and
        // lets it follow an event at the very end.
        if (element.Find("onEnd")) state.cues.push_back({state.clip.duration, ReadCalls(element, "onEnd")});
        // Without `while`, `next` is simply a transition at the end, listed after those of the
        // <Go> elements. With `while` it stays out of the list, since it is then where the state
        // goes when its tests fail.
        if (state.next && state.holds.empty()) state.transitions.push_back({.to = *state.next, .atEnd = true});
    }

    // Either a number or the name of a parameter, which starts at 1 if this is its first mention.
    // With a parameter, `speed` itself stays at 1.
    void ReadSpeed(const XmlElement& element, StateGraph::State& state)
    {
        const std::string_view text = element.Find("speed").value_or("1");
        if (const auto number = ParseNumber<float>(text))
            state.speed = *number;
        else
            ReadingAttribute(element, "speed", [&] { state.speedParameter = Parameter(text, 1); });
    }

    void ReadChild(const XmlElement& child, StateGraph::State& state)
    {
        if (child.tag == "Event") {
            child.AllowOnly({"at", "call"});
            child.Require("call");
            const auto time = ReadAttribute<float>(child, "at");
            if (time < 0 || time > state.clip.duration) child.Fail("at: that is not within the state's time");
            // Events may be written in any order. One goes behind those of the same time, so 0.5,
            // 0.2, 0.2 puts both at 0.2 first, in the order of the file.
            const auto later = std::ranges::upper_bound(state.cues, time, {}, &StateGraph::Cue::time);
            state.cues.insert(later, {time, ReadCalls(child, "call")});
        } else if (child.tag == "Go") {
            child.AllowOnly({"to", "on", "when", "atEnd"});
            // Must come before the next line, which dereferences a result that is empty when `to`
            // is absent.
            child.Require("to");
            state.transitions.push_back(ReadTransition(child, *ReadStateName(child, "to")));
            // A <Go> with neither `on` nor `when` waits for the end unless `atEnd` says otherwise;
            // with one of them it does not wait unless told to.
            state.transitions.back().atEnd = ReadAttribute(child, "atEnd", !child.Find("on") && !child.Find("when"));
        } else if (child.tag != "Track") {
            child.Fail("a state holds only <Track>, <Event> and <Go>");
        }
    }

    Node& node;
    StateGraph graph;
};

} // namespace

StateGraph StateGraph::Read(const XmlElement& element, Node& node)
{
    return GraphReader(node).Read(element);
}

StateGraph StateGraph::CopiedBy(const CopyMap& map) const
{
    // The exchange empties `calls` and passes on the old list, so the map never reads from the
    // list that it fills.
    const auto redirect = [&](std::vector<HandlerCall>& calls) { map.Copy(std::exchange(calls, {}), calls); };
    StateGraph copy = *this;
    for (State& state : copy.states) {
        state.clip = state.clip.CopiedBy(map);
        redirect(state.onEnter);
        for (Cue& cue : state.cues) redirect(cue.calls);
    }
    return copy;
}

std::optional<size_t> StateGraph::FindState(std::string_view name) const
{
    return IndexOf(states, name);
}

std::optional<size_t> StateGraph::FindParameter(std::string_view name) const
{
    return IndexOf(parameters, name);
}

} // namespace tw
