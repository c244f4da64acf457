#pragma once

#include "engine/ui/Widget.h"
#include "platform/InputEvent.h"

namespace tw {

/// Plays the scene as a player would, through real input and hit-testing, on a clock that moves only with the frames.
/// What cannot be done throws std::runtime_error, saying what was showing instead.
///
/// A path such as "GearUI/list/GearRow[2]/lock" is a chain of showing nodes, each anywhere below the one before. A step
/// is a node's name, the class of the node or of a behaviour on it, or "=" and the text of a label; "[n]" takes the
/// nth that matches, from 0.
class Driver {
public:
    static constexpr float PATIENCE = 10;

    static void Frames(int count = 1);
    static void Wait(float seconds);

    /// Runs frames until the condition holds, for at most that many seconds.
    static void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = PATIENCE);
    static Node& WaitFor(std::string_view path, float seconds = PATIENCE);
    static void WaitUntilGone(std::string_view path, float seconds = PATIENCE);

    /// Until no fade, blocking request or popup animation is under way.
    static void Settle();

    static std::vector<Node*> FindAll(std::string_view path);
    static bool IsShowing(std::string_view path) { return !FindAll(path).empty(); }

    /// Waits for the node, and gives its T.
    template <class T>
    static T& Find(std::string_view path)
    {
        return *Ref<T>(WaitFor(path).Get<T>());
    }

    /// Every showing text at or below the first node of that path, in tree order; and the first of them.
    static std::vector<std::string> TextsIn(std::string_view path);
    static std::string TextOf(std::string_view path);

    /// Waits until a touch would reach the control, scrolling to it if need be, and gives the place to touch.
    static Vec2 Reach(std::string_view path);

    /// Settles, taps the control, and settles again.
    static void Tap(std::string_view path);

    /// The single steps, in canvas units. Each takes one frame.
    static void Press(Vec2 at);
    static void MoveTo(Vec2 at);
    static void Release();
    static void TapAt(Vec2 at);

    /// Presses and lets go in the same frame, as a quick click or a touch pad's tap can.
    static void QuickTapAt(Vec2 at);

    /// Presses, moves evenly for that long, and lets go while still moving.
    static void Drag(Vec2 from, Vec2 to, float seconds = 0.25f);
    static void Wheel(Vec2 at, float notches);
    static void Type(std::string_view text);
    static void PressKey(Key key);

    /// Settles, presses the Back key, and settles again.
    static void Back();

    /// One line for each showing label that runs out of its box or lacks a glyph.
    static std::vector<std::string> TextProblems();
};

} // namespace tw
