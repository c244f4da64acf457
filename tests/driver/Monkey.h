#pragma once

#include "driver/Controls.h"
#include "driver/Session.h"
#include "server/Random.h"

namespace tw {

/// A player with no plan and no patience: it touches whatever can be touched, and waits for nothing to settle.
class Monkey {
public:
    /// `note` hears of each thing just before it is done.
    Monkey(Session& session, server::Random& dice, std::function<void(const std::string&)> note)
        : session(session), dice(dice), note(std::move(note))
    {}

    /// Does one thing, and lets a few frames pass.
    void Act();

    /// Prefers the controls that it has tapped least.
    void TapAControl();

    /// Lets the angler play a hooked fish for at most that many frames.
    void FightFor(int frames);

    size_t ControlsTried() const { return taps.size(); }

private:
    std::optional<Control> ChooseControl();
    Vec2 Anywhere();
    int FramesUpTo(int most);

    void Hammer();
    void TapAnywhere();
    void HoldAControl();
    void DragAnywhere();
    void TurnWheel();
    void TypeSomething();
    void PressBack();
    void PressSpace();
    void Minimise();
    void Resize();
    void Idle();
    void GoFishing();

    Session& session;
    server::Random& dice;
    std::function<void(const std::string&)> note;
    std::map<std::string, int> taps;
};

} // namespace tw
