#pragma once

#include "engine/scene/Component.h"
#include "ui/MenuID.h"

namespace tw {

/// Names a screen and what it is opened with. `onClick="OpenMenu"` opens it.
class StackedUIParam : public Behaviour {
public:
    static void Declare(Binder<StackedUIParam>& bind);

    void OpenMenu();

private:
    MenuID _menuID = MenuID::NONE;
    std::string _value1;
    std::string _value2;
};

/// Names a help page. `onClick="OpenHelp"` opens it.
class HelpOpener : public Behaviour {
public:
    static void Declare(Binder<HelpOpener>& bind);

    void OpenHelp();

private:
    MenuID menu = MenuID::NONE;
};

} // namespace tw
