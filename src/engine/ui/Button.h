#pragma once

#include "engine/markup/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"

namespace tw {

/// A panel, clear unless it is given a colour, that sinks under the finger and acts when it is let go.
class Pressable : public Panel, public PressListener {
public:
    static void Declare(Binder<Pressable>& bind);

    Pressable() { SetColor(Color::CLEAR); }

    /// While false it is drawn grey, and swallows presses without acting.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    /// While true it is drawn as if it could not be pressed, yet it still acts: for a control whose press tells why it
    /// cannot go ahead.
    bool Dimmed() const { return dimmed; }
    void SetDimmed(bool value) { dimmed = value; }

    void OnPointerDown(const Pointer&) override { held = interactable; }
    void OnPointerUp(const Pointer&) override { held = false; }
    void OnPointerClick(const Pointer&) override;

protected:
    virtual void Activate() = 0;
    void Decorate(Painter::State& state) const override;
    void Update() override;
    void OnDisable() override;

private:
    bool interactable = true;
    bool dimmed = false;
    /// The most that it shrinks by; 0 for a backdrop that only catches taps.
    float pressDepth = 0.06f;
    bool held = false;
    float sunk = 0;
};

class Button : public Pressable {
public:
    static void Declare(Binder<Button>& bind);

    Event<> onClick;

protected:
    void Activate() override { onClick(); }
};

} // namespace tw
