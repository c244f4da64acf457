/*
 * Keeps an on/off state, shows it by activating one set of nodes or the other, and lets a group
 * hold at most one toggle on as they are switched through Set.
 */
#include "engine/ui/Toggle.h"

#include "engine/markup/Binder.h"

namespace tw {

TW_BEHAVIOUR(Toggle, Pressable)
{
    TW_FIELDS(isOn, onValueChanged, onSelected);
    TW_OPTIONAL(whenOn, whenOff);
    TW_HANDLERS(SetIsOn);
}

TW_BEHAVIOUR(ToggleGroup, Behaviour)
{
    TW_FIELDS(allowSwitchOff);
}

ToggleGroup* Toggle::Group() const
{
    return GetInParent<ToggleGroup>();
}

void Toggle::Activate()
{
    // In a group that forbids switching off, activating the toggle that is on does nothing.
    if (!isOn || !Group() || Group()->AllowsSwitchOff()) SetIsOn(!isOn);
}

void Toggle::Set(bool value, bool notify)
{
    if (value == isOn) return;
    isOn = value;
    ShowState();
    if (value && Group()) {
        // The others go off, and raise their events, before this toggle raises its own.
        for (Toggle* other : Group()->Toggles())
            if (other != this) other->Set(false, notify);
    }
    if (!notify) return;
    onValueChanged(value);
    if (value) onSelected();
}

void Toggle::ShowState()
{
    for (const Ref<Node>& node : whenOn) node->SetActive(isOn);
    for (const Ref<Node>& node : whenOff) node->SetActive(!isOn);
}

std::vector<Toggle*> ToggleGroup::Toggles() const
{
    std::vector<Toggle*> toggles = GetAllInChildren<Toggle>();
    // Toggles of a group nested in this one answer to that group only.
    std::erase_if(toggles, [this](const Toggle* toggle) { return toggle->GetInParent<ToggleGroup>() != this; });
    return toggles;
}

} // namespace tw
