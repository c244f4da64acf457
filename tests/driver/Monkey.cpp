/*
 * Plays at random: Act picks a deed from the state of the game and the dice, carries it out
 * through Driver or the session, then lets a random number of frames pass. The choices come from
 * the one `dice` reference, so the order of the rolls is part of the behaviour, and an added roll
 * changes what follows it. Tap counts live as long as the monkey and steer it towards controls it
 * has seldom chosen.
 */
#include "driver/Monkey.h"

#include "driver/Angler.h"
#include "engine/scene/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Input.h"
#include "foundation/UtcTime.h"

namespace tw {

namespace {

constexpr int SECOND = Time::FRAME_RATE;

constexpr std::array TEXTS{"Ann",   "Bob",    " ",      "{0}", "<b>%s\\n",
                           "'; --", "낚시왕", "ปลาใหญ่", "🐟",  "A name that is far too long for any field"};
constexpr std::array EDITING_KEYS{Key::ENTER, Key::BACKSPACE,  Key::DELETE, Key::LEFT,
                                  Key::HOME,  Key::SELECT_ALL, Key::CUT,    Key::PASTE};
constexpr std::array WINDOW_SIZES{glm::ivec2{1280, 720}, glm::ivec2{1024, 768}, glm::ivec2{1260, 540},
                                  glm::ivec2{640, 360}};
constexpr std::array<int64_t, 6> ABSENCES{0, 0, 90'000, MILLIS_PER_DAY / 6, MILLIS_PER_DAY, 9 * MILLIS_PER_DAY};

} // namespace

void Monkey::Act()
{
    struct Habit {
        void (Monkey::*act)();
        double weight;
    };
    // The weights are shares of their sum, 95.8, not of 100: a plain tap has about 67 in 100.
    static constexpr Habit HABITS[]{
        {&Monkey::TapAControl, 64}, {&Monkey::Hammer, 5},    {&Monkey::TapAnywhere, 4}, {&Monkey::HoldAControl, 3},
        {&Monkey::DragAnywhere, 5}, {&Monkey::TurnWheel, 3}, {&Monkey::PressBack, 5},   {&Monkey::PressSpace, 1},
        {&Monkey::Minimise, 1},     {&Monkey::Resize, 0.3},  {&Monkey::Idle, 4},        {&Monkey::TypeSomething, 0.5},
    };

    // A failed roll falls through, so a focused field or a running battle still leaves room for
    // the other habits.
    if (Input::Focus() && dice.Chance(60))
        TypeSomething();
    else if (Battle::battleState != Battle::READY && dice.Chance(30))
        GoFishing();
    else
        (this->*dice.PickWeighted(HABITS, &Habit::weight).act)();

    // The game ends with the frame in which it asks to.
    for (int frames = FramesUpTo(dice.Chance(35) ? 3 : SECOND / 2); frames > 0 && !session.GameHasQuit(); --frames)
        Driver::Frames();
}

std::optional<Control> Monkey::ChooseControl()
{
    constexpr size_t CANDIDATES = 3;
    const std::vector<Control> controls = dice.Sample(ReachableControls(), CANDIDATES);
    if (controls.empty()) return {};
    // Of three with 4, 0 and 2 taps the second wins. The lookup asks contains first, because
    // operator[] would add the path, and ControlsTried counts the entries.
    const Control& chosen = *std::ranges::min_element(
        controls, {}, [&](const Control& control) { return taps.contains(control.path) ? taps[control.path] : 0; });
    // Counted when chosen, so a hammering or a hold weighs as much as one tap.
    ++taps[chosen.path];
    return chosen;
}

Vec2 Monkey::Anywhere()
{
    // Braces fix the order of the two rolls, x before y.
    return Vec2{dice.Between(0, 1), dice.Between(0, 1)} * Canvas::Extent();
}

int Monkey::FramesUpTo(int most)
{
    // The + 1 lets `most` itself come up, and 0 is possible too.
    return int(dice.Below(size_t(most) + 1));
}

void Monkey::TapAControl()
{
    const auto control = ChooseControl();
    if (!control) return Driver::Frames();
    note("tap " + control->path);
    Driver::TapAt(control->point);
}

void Monkey::Hammer()
{
    constexpr int TAPS = 4;
    const auto control = ChooseControl();
    if (!control) return;
    note("hammer on " + control->path);
    for (int tap = 0; tap < TAPS && !session.GameHasQuit(); ++tap) Driver::TapAt(control->point);
}

void Monkey::TapAnywhere()
{
    const Vec2 point = Anywhere();
    const Widget* touched = Canvas::Current()->Pick(point);
    note("tap somewhere on " + (touched ? touched->Path() : "the world"));
    Driver::TapAt(point);
}

void Monkey::HoldAControl()
{
    const auto control = ChooseControl();
    if (!control) return;
    note("hold " + control->path);
    Driver::Press(control->point);
    if (dice.Chance(30)) PressBack();
    Driver::Frames(FramesUpTo(SECOND));
    note("let go");
    Driver::Release();
}

void Monkey::DragAnywhere()
{
    note("drag");
    // Two statements, because the order in which function arguments are evaluated is not fixed,
    // and the same dice could then give different points.
    const Vec2 from = Anywhere();
    const Vec2 to = Anywhere();
    Driver::Drag(from, to, float(dice.Between(0, 0.4)));
}

void Monkey::TurnWheel()
{
    note("turn the wheel");
    const Vec2 point = Anywhere();
    Driver::Wheel(point, float(dice.Between(-12, 8)));
}

void Monkey::TypeSomething()
{
    note("type");
    dice.Chance(60) ? Driver::Type(dice.Pick(TEXTS)) : Driver::PressKey(dice.Pick(EDITING_KEYS));
}

void Monkey::PressBack()
{
    note("press Back");
    Driver::PressKey(Key::ESCAPE);
}

void Monkey::PressSpace()
{
    note("press Space");
    Driver::PressKey(Key::SPACE);
}

void Monkey::Minimise()
{
    const int64_t millis = dice.Pick(ABSENCES);
    note(fmt::format("minimise for {} s", millis / 1000));
    session.Send({.type = InputEvent::Type::MINIMIZE});
    // This moves the clock without running a frame, so the whole absence passes at once between
    // the two events.
    session.SkipTime(millis);
    Platform::Pump();
    session.Send({.type = InputEvent::Type::RESTORE});
}

void Monkey::Resize()
{
    const glm::ivec2 size = dice.Pick(WINDOW_SIZES);
    note(fmt::format("resize to {}x{}", size.x, size.y));
    session.Send({.type = InputEvent::Type::RESIZE, .width = size.x, .height = size.y});
}

void Monkey::Idle()
{
    note("wait");
    Driver::Frames(FramesUpTo(3 * SECOND));
}

/// Left to chance, hardly a fish would be landed.
void Monkey::GoFishing()
{
    if (Battle::battleState == Battle::BATTLE) return FightFor(FramesUpTo(20 * SECOND));
    for (int frame = 0; frame < 3 * SECOND && Battle::battleState == Battle::CASTING; ++frame) Driver::Frames();
    TapAControl();
}

void Monkey::FightFor(int frames)
{
    note("fight");
    // Each asking uses up one: with 3 it says no at 3, 2 and 1 and stops at 0. A time scale of 0
    // or the game's end stops it sooner.
    Angler().FightUntil([&] { return frames-- == 0 || Time::Scale() == 0 || session.GameHasQuit(); });
    Driver::Release();
}

} // namespace tw
