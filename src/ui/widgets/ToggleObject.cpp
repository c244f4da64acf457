/*
 * Switches between listed nodes by index and remembers the current one.
 */
#include "ui/widgets/ToggleObject.h"

#include "engine/markup/Binder.h"

namespace tw {

TW_BEHAVIOUR(ToggleObject, Behaviour)
{
    TW_FIELDS(obj);
    bind.Field("Current", &ToggleObject::current);
    TW_HANDLERS(SetToggleObject);
}

void ToggleObject::SetToggleObject(int index)
{
    // An index out of range throws here, before anything is hidden.
    const Ref<Node> chosen = obj.at(index);
    for (const Ref<Node>& node : obj) node->SetActive(false);
    chosen->SetActive(true);
    current = index;
}

TW_BEHAVIOUR(ChangeState, Behaviour)
{
    TW_FIELDS(states, currentstate);
    TW_HANDLERS(Init, SetState);
}

void ChangeState::Init(int state)
{
    const Ref<Node> chosen = states.at(state);
    currentstate = state;
    chosen->SetActive(true);
}

void ChangeState::SetState(int state)
{
    // The state already current is left as it is, so its node does not restart.
    if (state == currentstate) return;
    states.at(currentstate)->SetActive(false);
    Init(state);
}

} // namespace tw
