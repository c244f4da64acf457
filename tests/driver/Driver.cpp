/*
 * Drives the game from a test by posting input events and stepping the scene, and reads the scene
 * tree to see what came of it. The waits for a condition come down to WaitUntil, which runs frames
 * through Frames, where the clock is moved before the scene steps. Paths are resolved afresh from
 * the scene root at each look, since a node may go while frames run. Tap joins the two halves:
 * settle, find a point that a pick gives back to the target, then press and release there.
 */
#include "driver/Driver.h"

#include "engine/markup/TypeInfo.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/Fakes.h"
#include "ui/UIManager.h"
#include "ui/stack/AnimatedPopup.h"

#include <fmt/format.h>

namespace tw {

namespace {

// Visits a node before its children, which gives the tree order that indices and text lists count
// in. A hidden node takes its whole subtree out of the walk.
template <class Visit>
void ForEachShowing(const Node& parent, const Visit& visit)
{
    for (int i = 0; i < parent.ChildCount(); ++i) {
        Node& child = parent.Child(i);
        if (!child.ActiveInHierarchy()) continue;
        visit(child);
        ForEachShowing(child, visit);
    }
}

/// `type` is the class that the step names, if any.
bool Matches(Node& node, std::string_view step, const TypeInfo* type)
{
    if (step.starts_with('=')) return node.Get<Text>() && node.Get<Text>()->GetText() == step.substr(1);
    return node.Name() == step || (type && type->isInstance(node));
}

std::vector<Node*> Narrow(const std::vector<Node*>& within, std::string_view step)
{
    std::optional<size_t> index;
    if (const size_t open = step.rfind('['); open != step.npos && step.ends_with(']')) {
        // "GearRow[2]" has its bracket at 7 and a length of 10, so one character from 8 on is
        // parsed, giving 2.
        index = ParseNumber<size_t>(step.substr(open + 1, step.size() - open - 2));
        step = step.substr(0, open);
    }
    const TypeInfo* type = TypeInfo::Find(step);
    std::vector<Node*> found;
    for (const Node* parent : within) {
        ForEachShowing(*parent, [&](Node& node) {
            // Two nodes of `within` may lie one inside the other and both lead to the same node;
            // counted twice, it would shift the index.
            if (Matches(node, step, type) && !std::ranges::count(found, &node)) found.push_back(&node);
        });
    }
    if (!index) return found;
    return *index < found.size() ? std::vector{found[*index]} : std::vector<Node*>{};
}

std::string Situation()
{
    std::string text = "; the stack holds";
    for (const IStacked* entry : StackManager::Stacks()) text += " " + entry->GetNode().Name();
    for (const std::string& line : Driver::TextsIn("MessageBox")) text += " '" + line + "'";
    return text;
}

bool IsBusy()
{
    const UIManager* manager = UIManager::Instance();
    if (manager && (manager->IsFading() || manager->IsLoading() || manager->IsCovered())) return true;
    const auto* popup = dynamic_cast<const AnimatedPopup*>(StackManager::Peek());
    // A popup on top that is showing while its ButtonActivity is off counts as busy.
    return popup && popup->ActiveInHierarchy() && !popup->ButtonActivity();
}

/// Whether a touch on `touched` is a touch on the target: on it, within it, or on the control that it is a part of.
bool Serves(const Widget* touched, const Widget& target)
{
    return touched && (touched->IsWithin(target) || (target.IsWithin(*touched) && touched->Get<PressListener>()));
}

void PostPointer(InputEvent::Type type, Vec2 at)
{
    const Vec2 pixels = at * Canvas::PixelsPerUnit();
    Input::Post({.type = type, .x = pixels.x, .y = pixels.y});
    Driver::Frames();
}

} // namespace

void Driver::Frames(int count)
{
    for (int i = 0; i < count; ++i) {
        // The difference of two rounded times spreads the remainder: at 60 frames a second the
        // steps are 16, 17 and 17 ms, which add up to 50, where a fixed 16 would fall behind.
        const long frame = Time::FrameCount();
        As<ManualClock>(Platform::Clock()).now +=
            (frame + 1) * 1000 / Time::FRAME_RATE - frame * 1000 / Time::FRAME_RATE;
        Scene::Step();
    }
}

void Driver::Wait(float seconds)
{
    Frames(int(std::lround(seconds * Time::FRAME_RATE)));
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds)
{
    for (int frame = 0; !condition(); ++frame) {
        if (float(frame) > seconds * Time::FRAME_RATE)
            throw std::runtime_error(fmt::format("waited in vain for {}{}", what, Situation()));
        Frames();
    }
}

Node& Driver::WaitFor(std::string_view path, float seconds)
{
    WaitUntil([&] { return IsShowing(path); }, fmt::format("'{}' to show", path), seconds);
    return *FindAll(path).front();
}

void Driver::WaitUntilGone(std::string_view path, float seconds)
{
    WaitUntil([&] { return !IsShowing(path); }, fmt::format("'{}' to go", path), seconds);
}

void Driver::Settle()
{
    // One thing often follows another a frame or two later.
    constexpr int CALM_FRAMES = 3;
    constexpr float LONGEST_RESEND_SERIES = 90;
    int calm = 0;
    // One busy look sets the count back to 0, so it takes four calm looks in a row, with three
    // frames between them. A message box ends the wait at once, busy or not.
    WaitUntil([&] { return (calm = IsBusy() ? 0 : calm + 1) > CALM_FRAMES || IsShowing("MessageBox"); },
              "the fades, requests and popups to settle", LONGEST_RESEND_SERIES);
}

std::vector<Node*> Driver::FindAll(std::string_view path)
{
    std::vector<Node*> found{&Scene::Root()};
    for (const std::string_view step : Split(path, '/')) found = Narrow(found, step);
    return found;
}

std::vector<std::string> Driver::TextsIn(std::string_view path)
{
    std::vector<std::string> texts;
    const auto collect = [&](Node& node) {
        if (const Text* label = node.Get<Text>(); label && !label->GetText().empty()) texts.push_back(label->GetText());
    };
    // Looks without waiting, so that Situation can call it while a failed wait is being reported.
    if (const auto nodes = FindAll(path); !nodes.empty()) {
        collect(*nodes.front());
        ForEachShowing(*nodes.front(), collect);
    }
    return texts;
}

std::string Driver::TextOf(std::string_view path)
{
    WaitFor(path);
    const auto texts = TextsIn(path);
    return texts.empty() ? "" : texts.front();
}

Vec2 Driver::Reach(std::string_view path)
{
    WaitFor(path);
    Vec2 point;
    std::string obstacle;
    const auto reachable = [&] {
        for (const Node* node : FindAll(path)) {
            const Widget& target = *Ref<Widget>(node->Get<Widget>());
            // The search starts above the target, so a target that scrolls itself is not taken for
            // its own container.
            ScrollView* view = target.Parent()->GetInParent<ScrollView>();
            if (view && !view->CanvasBounds().Contains(target.CanvasBounds().Center())) view->CenterOn(target);

            // Measured only now, since CenterOn may have moved the target.
            point = target.CanvasBounds().Center();
            const Widget* touched = Canvas::Current()->Pick(point);
            if (Rect{{0, 0}, Canvas::Extent()}.Contains(point) && Serves(touched, target)) return true;
            // Kept for the error below; with several matches it names what covered the last one
            // tried.
            obstacle = touched ? touched->Path() : "nothing";
        }
        return false;
    };
    try {
        WaitUntil(reachable, fmt::format("'{}' to be within reach", path));
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("{}; a touch there lands on {}", error.what(), obstacle));
    }
    return point;
}

void Driver::Tap(std::string_view path)
{
    WaitFor(path);
    Settle();
    // Reach comes after settling, because a point measured on a moving popup may be wrong a frame
    // later.
    TapAt(Reach(path));
    Settle();
}

void Driver::Press(Vec2 at)
{
    PostPointer(InputEvent::Type::POINTER_DOWN, at);
}

void Driver::MoveTo(Vec2 at)
{
    PostPointer(InputEvent::Type::POINTER_MOVE, at);
}

void Driver::Release()
{
    PostPointer(InputEvent::Type::POINTER_UP, Input::PointerPosition());
}

void Driver::TapAt(Vec2 at)
{
    Press(at);
    Release();
}

void Driver::QuickTapAt(Vec2 at)
{
    const Vec2 pixels = at * Canvas::PixelsPerUnit();
    // Queued without a frame of its own, so the scene meets both events in one step; TapAt gives
    // each its own.
    Input::Post({.type = InputEvent::Type::POINTER_DOWN, .x = pixels.x, .y = pixels.y});
    PostPointer(InputEvent::Type::POINTER_UP, at);
}

void Driver::Drag(Vec2 from, Vec2 to, float seconds)
{
    // At 60 frames a second, 0.25 s makes 15 moves. At least one is made, so even a drag that
    // takes no time ends at `to`.
    const int steps = std::max(1, int(seconds * Time::FRAME_RATE));
    Press(from);
    for (int step = 1; step <= steps; ++step) MoveTo(Lerp(from, to, float(step) / float(steps)));
    Release();
}

void Driver::Wheel(Vec2 at, float notches)
{
    const Vec2 pixels = at * Canvas::PixelsPerUnit();
    Input::Post({.type = InputEvent::Type::WHEEL, .x = pixels.x, .y = pixels.y, .wheelY = notches});
    Frames();
}

void Driver::Type(std::string_view text)
{
    Input::Post({.type = InputEvent::Type::TEXT, .text = std::string(text)});
    Frames();
}

void Driver::PressKey(Key key)
{
    Input::Post({.type = InputEvent::Type::KEY_DOWN, .key = key});
    Input::Post({.type = InputEvent::Type::KEY_UP, .key = key});
    Frames();
}

void Driver::Back()
{
    Settle();
    PressKey(Key::ESCAPE);
    Settle();
}

std::vector<std::string> Driver::TextProblems()
{
    std::vector<std::string> problems;
    ForEachShowing(Scene::Root(), [&](Node& node) {
        Text* label = node.Get<Text>();
        if (!label) return;
        // A label can fail all three tests and then gives three lines.
        if (label->Overflows()) problems.push_back(fmt::format("'{}' overflows {}", label->GetText(), node.Path()));
        if (label->Fitted().HasBrokenWords())
            problems.push_back(fmt::format("'{}' has a word cut in two in {}", label->GetText(), node.Path()));
        if (label->Fitted().HasMissingGlyphs()) problems.push_back(fmt::format("'{}' lacks a glyph", label->GetText()));
    });
    return problems;
}

} // namespace tw
