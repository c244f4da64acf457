#pragma once

#include "engine/ui/Button.h"

namespace tw {

class ToggleGroup;

/// A switch, or one of a set of tabs: under a ToggleGroup only one toggle is on.
class Toggle : public Pressable {
public:
    static void Declare(Binder<Toggle>& bind);

    bool IsOn() const { return isOn; }

    /// On a real change: first the group's other toggle goes off, then this one tells its listeners.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    Event<bool> onValueChanged;

    /// Raised after onValueChanged when the toggle went on.
    Event<> onSelected;

protected:
    void Activate() override;
    void Awake() override { ShowState(); }

private:
    void Set(bool value, bool notify);
    void ShowState();
    ToggleGroup* Group() const;

    bool isOn = false;
    std::vector<Ref<Node>> whenOn;
    std::vector<Ref<Node>> whenOff;
};

/// Makes the toggles below its node exclude each other.
class ToggleGroup : public Behaviour {
public:
    static void Declare(Binder<ToggleGroup>& bind);

    /// Whether a tap may switch off the toggle that is on.
    bool AllowsSwitchOff() const { return allowSwitchOff; }

    /// Its toggles, without those of a group further down.
    std::vector<Toggle*> Toggles() const;

private:
    bool allowSwitchOff = false;
};

} // namespace tw
