/*
 * Runs a graph of clip states. While the animator is enabled, Scene::OnAnimate drives Tick, which
 * first follows any open way out of the current state and then advances its clip, its blend and
 * its cues. Setting a parameter only stores the value and arms entrances, which Follow looks at in
 * the next Tick. Handlers may enter another state or disable the animator in mid-step, so the code
 * that calls them compares `revision` before and after and gives up when it has changed.
 */
#include "engine/motion/Animator.h"

#include "engine/markup/Binder.h"
#include "engine/scene/Scene.h"

#include <fmt/format.h>

namespace tw {

namespace {
/// Keeps a sum of frame times from falling a hair short of a moment that it should reach.
constexpr float TOLERANCE = 1e-4f;
} // namespace

TW_BEHAVIOUR(Animator, Behaviour)
{
    TW_FIELDS(speed, unscaled);
    TW_HANDLERS(SetBool, SetInteger, SetFloat, SetTrigger, ResetTrigger, Play, Rebind);
    // These are read together with the states.
    for (const std::string_view name : {"parameters", "blend"}) bind.Attribute(name, [](auto&, std::string_view) {});
    bind.Content();
}

void Animator::ReadContent(const XmlElement& element, const TemplateScope&)
{
    // The graph comes first, because the sizes of `values` and `armed` follow from it.
    graph = StateGraph::Read(element, GetNode());
    ResetParameters();
}

void Animator::CopyState(const Component& original, const CopyMap& map)
{
    graph = static_cast<const Animator&>(original).graph.CopiedBy(map);
    ResetParameters();
}

void Animator::OnEnable()
{
    Scene::OnAnimate().Connect(this, &Animator::Tick);
    // `current` is 0 here unless Play chose another state while the animator was disabled.
    Enter(current, false);
}

void Animator::OnDisable()
{
    Scene::OnAnimate().Disconnect(this);
    ++revision;
    current = 0;
    ResetParameters();
}

void Animator::Play(const std::string& state)
{
    const auto index = graph.FindState(state);
    if (!index) return ReportFault(fmt::format("the animator of {} has no state '{}'", GetNode().Path(), state));
    current = *index;
    if (IsActiveAndEnabled()) Enter(current, true);
}

void Animator::Rebind()
{
    ResetParameters();
    current = 0;
    if (IsActiveAndEnabled()) Enter(current, false);
}

std::optional<size_t> Animator::RequireParameter(std::string_view name) const
{
    const auto index = graph.FindParameter(name);
    if (!index) ReportFault(fmt::format("the animator of {} has no parameter '{}'", GetNode().Path(), name));
    return index;
}

float Animator::GetFloat(std::string_view name) const
{
    const auto index = RequireParameter(name);
    return index ? values[*index] : 0;
}

void Animator::Set(std::string_view name, float value, bool lasting)
{
    const auto index = RequireParameter(name);
    if (!index) return;
    // A lasting value also becomes the initial one, so ResetParameters brings it back instead of
    // clearing it.
    if (lasting) graph.parameters[*index].initial = value;
    // Writing the value that is already there arms nothing, so repeating a call every frame does
    // not enter a state again.
    if (std::exchange(values[*index], value) == value) return;
    for (size_t i = 0; i < armed.size(); ++i) {
        const auto& tests = graph.entrances[i].tests;
        if (std::ranges::count(tests, *index, &StateGraph::Test::parameter) > 0) armed[i] = Hold(tests);
    }
}

void Animator::ResetParameters()
{
    values.clear();
    for (const StateGraph::Parameter& parameter : graph.parameters) values.push_back(parameter.initial);
    armed.assign(graph.entrances.size(), false);
}

bool Animator::Hold(const std::vector<StateGraph::Test>& tests) const
{
    return std::ranges::all_of(tests,
                               [&](auto& test) { return (values[test.parameter] == test.number) == test.equal; });
}

void Animator::Tick()
{
    // Ways out are tried even when no time passes, so parameters still act while the game's time
    // stands still. A handler run here may disable the animator, hence the second check below.
    Follow(finished);
    const float step = unscaled.value_or(GetNode().IsWidget()) ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (IsActiveAndEnabled() && step > 0 && (!finished || blendLeft > 0)) Advance(step);
}

void Animator::Advance(float seconds)
{
    const StateGraph::State& state = graph.states[current];
    const float duration = state.clip.duration;
    const float pace = speed * (state.speedParameter ? values[*state.speedParameter] : state.speed);
    time += seconds * std::max(pace, 0.0f);
    blendLeft = std::max(blendLeft - seconds, 0.0f);

    const int began = revision;
    const bool atEnd = time >= duration - TOLERANCE;
    // With a looping clip of 2 seconds, a time of 2.3 shows 0.3. A time of 1.99995 counts as the
    // end through the tolerance, and is raised to 2 so that it wraps to 0.
    const float shown = !atEnd ? time : state.loop ? std::fmod(std::max(time, duration), duration) : duration;
    pose.Show(shown, blendLeft > 0 ? Eased(Ease::IN_OUT_SINE, 1 - blendLeft / state.blend) : 1);
    // Cues compare with the time before it wraps, so those near the end run before the loop
    // restarts or the state is left.
    if (revision != began || !RunCues() || !atEnd || Follow(true)) return;

    finished = !state.loop;
    time = shown;
    if (state.loop) nextCue = 0;
}

// False when a handler has hidden the animator or moved it on.
bool Animator::RunCues()
{
    const int began = revision;
    const auto& cues = graph.states[current].cues;
    // The index moves on before the handlers run, so an Enter inside them can set it to 0 without
    // its being changed afterwards.
    while (revision == began && nextCue < cues.size() && cues[nextCue].time <= time + TOLERANCE)
        RunHandlers(cues[nextCue++].calls);
    return revision == began;
}

// Takes the first way out that is open: the state's own, then those from any state, then the end of its `while`.
bool Animator::Follow(bool atEnd)
{
    const StateGraph::State& state = graph.states[current];
    for (const Transition& transition : state.transitions)
        if ((atEnd || !transition.atEnd) && Take(transition)) return true;

    for (size_t i = 0; i < armed.size(); ++i) {
        const Transition& entrance = graph.entrances[i];
        const StateGraph::State& to = graph.states[entrance.to];
        const bool fresh = armed[i] && !(entrance.to == current && to.loop);
        // Lets the default state go back to a state whose `while` still holds, though no parameter
        // has changed to arm the entrance.
        const bool resumes = current == 0 && entrance.to != 0 && !to.holds.empty() && Hold(to.holds);
        // Disarmed even if Take then refuses; entrances after the one taken keep their mark for
        // the next call.
        armed[i] = false;
        if ((entrance.trigger || fresh || resumes) && Take(entrance)) return true;
    }
    const size_t next = state.next.value_or(0);
    return !Hold(state.holds) && next != current && Take({next});
}

bool Animator::Take(const Transition& transition)
{
    // The tests come before the trigger, so a refused transition does not use the trigger up.
    if (!Hold(transition.tests)) return false;
    if (transition.trigger && std::exchange(values[*transition.trigger], 0) == 0) return false;
    Enter(transition.to, true);
    return true;
}

void Animator::Enter(size_t index, bool blended)
{
    const StateGraph::State& state = graph.states.at(index);
    const int began = ++revision;
    current = index;
    nextCue = 0;
    time = 0;
    finished = false;
    blendLeft = blended ? state.blend : 0;
    // The tests that led here are spent, whichever way was taken.
    for (size_t i = 0; i < armed.size(); ++i) armed[i] = armed[i] && graph.entrances[i].to != index;

    pose.Begin(state.clip);
    pose.Show(0, blendLeft > 0 ? 0 : 1);
    // When `onEnter` itself leads to another state, that inner Enter has already sent its signal,
    // and this one is dropped.
    if (revision == began) RunHandlers(state.onEnter);
    if (revision == began) onStateEntered(state.name);
}

} // namespace tw
