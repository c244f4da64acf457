/*
 * Keeps one Menu per id in a map, so a later Add replaces an earlier one and Find's pointers
 * outlast further additions.
 */
#include "ui/Menus.h"

#include "core/Shutdown.h"

#include <map>

namespace tw::Menus {

namespace {

std::map<MenuID, Menu> menus;
const ResetOnShutdown reset{menus};

} // namespace

void Add(MenuID id, Menu menu)
{
    menus[id] = std::move(menu);
}

Menu* Find(MenuID id)
{
    const auto found = menus.find(id);
    return found == menus.end() ? nullptr : &found->second;
}

} // namespace tw::Menus
