/*
 * Lets markup open a stacked screen or a help page: each handler passes its component's bound
 * fields on, to UIManager or to UIHooks.
 */
#include "ui/stack/Openers.h"

#include "engine/markup/Binder.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"

namespace tw {

TW_BEHAVIOUR(StackedUIParam, Behaviour)
{
    TW_FIELDS(_menuID, _value1, _value2);
    TW_HANDLERS(OpenMenu);
}

TW_BEHAVIOUR(HelpOpener, Behaviour)
{
    TW_FIELDS(menu);
    TW_HANDLERS(OpenHelp);
}

void StackedUIParam::OpenMenu()
{
    UIManager::Instance()->OpenStackedUI(_menuID, _value1, _value2);
}

void HelpOpener::OpenHelp()
{
    UIHooks::Current().openHelp(menu);
}

} // namespace tw
