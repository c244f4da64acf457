#pragma once

#include "engine/ui/Toggle.h"

namespace tw {

/// A tab. Its `alphaGroup`, if it has one, is seen only while it is on, and its tween restarts whenever it goes on.
class ToggleEx : public Toggle {
public:
    static void Declare(Binder<ToggleEx>& bind);

private:
    void Awake() override;
    void OnValueChanged(bool);

    Ref<Widget> alphaGroup;
};

/// A button that acts once in its life.
class OneShotButton : public Button {
public:
    static void Declare(Binder<OneShotButton>& bind);

private:
    void Activate() override;

    bool processing = false;
};

/// Hands the presses on its widget to whatever listens for presses on another node.
class TouchEventPass : public Behaviour, public PressListener {
public:
    static void Declare(Binder<TouchEventPass>& bind);

    void OnPointerDown(const Pointer& pointer) override { Pass(&PressListener::OnPointerDown, pointer); }
    void OnPointerUp(const Pointer& pointer) override { Pass(&PressListener::OnPointerUp, pointer); }

private:
    void Pass(void (PressListener::*event)(const Pointer&), const Pointer& pointer) const;

    Ref<Node> target;
};

} // namespace tw
