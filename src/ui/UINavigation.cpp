// The part of UIManager that moves the player about: menus, fisheries, the title and shortcuts.
#include "data/GameManager.h"
#include "data/StageManager.h"
#include "engine/markup/Template.h"
#include "foundation/Achievements.h"
#include "foundation/AnalyticsEvent.h"
#include "foundation/PrefKey.h"
#include "ui/UIHooks.h"
#include "ui/UIManager.h"
#include "ui/stack/StackedUI.h"

namespace tw {

namespace {

uint16_t CurrentFishery()
{
    return StageManager::Instance().CurrentFisheryID();
}

// A doomed screen counts as absent, so the next opening builds a new one instead of starting one
// that is on its way out.
bool Exists(const Menu& menu)
{
    return menu.screen && !menu.screen->Doomed();
}

} // namespace

// The values are tested before stackuivalues is touched, so a refused call leaves those of a
// pending build alone. An existing screen is started at once; otherwise BuildScreen runs with the
// load fade and starts the new one, passing true as the last argument.
void UIManager::OpenStackedUI(MenuID menuID, std::string value1, std::string value2)
{
    const MenuValues values{std::move(value1), std::move(value2)};
    Menu* menu = Menus::Find(menuID);
    if (!menu || !menu->accepts(values)) return;

    // BuildScreen gets only the menu's ID and reads its values from here, so this has to be set
    // before the fade is asked for.
    stackuivalues = values;
    if (Exists(*menu))
        menu->start(*menu->screen, values, false);
    else
        SetFadeForLoad(BuildScreen(menuID));
}

// A second call during the fade may have left other values, or have built this very screen.
Routine UIManager::BuildScreen(MenuID menuID)
{
    Menu& menu = *Menus::Find(menuID);
    // Values left by a call for another menu may not suit this one, and the battle may have been
    // left meanwhile. In either case nothing is built.
    if (Exists(menu) || !menu.accepts(stackuivalues) || !OnBattle()) co_return;
    menu.screen = &Instantiate(menu.templateName, *root);
    // The copy keeps the screen's values steady if starting it leads to another OpenStackedUI,
    // which overwrites stackuivalues.
    menu.start(*menu.screen, MenuValues(stackuivalues), true);
}

// From the title this loads the battle scene; from battle it loads the other fishery, or just
// returns to the main UI if the player is already there. onTransEnd is passed on with that return.
// The game mode is set in all three cases.
void UIManager::GoBattle(uint16_t fisheryID, GameMode mode, bool showTransEffect, Action onTransEnd)
{
    GameManager::SetGameMode(mode);
    const bool fromTitle = OnEntry();
    if (!fromTitle) {
        if (fisheryID == CurrentFishery())
            return StackManager::PopTo(StackedUI::mainUI, showTransEffect, std::move(onTransEnd));
        Achievements::Unlock(Achievements::achievement_discovery);
        LogEvent(AnalyticsEvent::MOVE_FISHERY);
    }
    // This has to follow the comparison with CurrentFishery above, which would otherwise find the
    // two equal every time.
    StageManager::Instance().SetCurrentFisheryID(fisheryID);
    // The scene is loaded only when the hook calls back. Coming from the title, the last argument
    // of LoadScene is false whatever showTransEffect says.
    UIHooks::Current().equipAllOnFishery([this, fromTitle, showTransEffect] {
        LoadScene(fromTitle ? SceneState::ENTRY_TO_BATTLE : SceneState::BATTLE_TO_BATTLE,
                  !fromTitle && showTransEffect);
    });
}

void UIManager::GoTitle()
{
    constexpr float RESTART_FADE_SECONDS = 1;

    if (OnBattle()) {
        UIHooks::Current().leavingForTitle();
        LoadScene(SceneState::BATTLE_TO_ENTRY, false);
    } else {
        // With a root in place the title is restarted; without one it is created and its root
        // kept, so that a later call takes the first way.
        const Action restart = [this] {
            if (currentRoot) return UIHooks::Current().restartTitle();
            currentRoot = &UIHooks::Current().createTitle();
        };
        SetFade(restart, {}, RESTART_FADE_SECONDS);
    }
    LogEvent(AnalyticsEvent::GO_TITLE_GAME);
}

// The index is stored as text because its 64 bits would not fit the int that the other two use.
void UIManager::SaveShortcutUI(ShortcutID mainID, uint16_t subID, uint64_t itemIDX)
{
    Prefs::SetInt(PrefKey::ShortcutMainID, int(mainID));
    Prefs::SetInt(PrefKey::ShortcutSubID, subID);
    Prefs::SetString(PrefKey::ShortcutItemIDX, std::to_string(itemIDX));
}

// True only if a stored shortcut was found and ran to its end. The main ID's key stands for the
// whole set.
bool UIManager::LoadShortcutUI()
{
    if (!Prefs::HasKey(PrefKey::ShortcutMainID)) return false;
    const auto mainID = ShortcutID(uint16_t(Prefs::GetInt(PrefKey::ShortcutMainID)));
    const auto subID = uint16_t(Prefs::GetInt(PrefKey::ShortcutSubID));
    const auto itemIDX = ParseNumber<uint64_t>(Prefs::GetString(PrefKey::ShortcutItemIDX));
    // The keys go before the shortcut runs, so one that fails is not tried again on the next call.
    // An unreadable item index is dropped in the same way.
    for (const PrefKey key : {PrefKey::ShortcutMainID, PrefKey::ShortcutSubID, PrefKey::ShortcutItemIDX})
        Prefs::DeleteKey(key);
    if (!itemIDX) return false;

    _shortcutMainID = mainID;
    bool ran = false;
    Guarded([&] {
        GoShortcutUI(mainID, subID, *itemIDX);
        // Reached only when GoShortcutUI has returned, so a call that Guarded cuts short is
        // reported as false.
        ran = true;
    });
    return ran;
}

// What subID means depends on mainID: a fishery, a bait or a SortID, for instance. Only EQUIP uses
// itemIDX.
void UIManager::GoShortcutUI(ShortcutID mainID, uint16_t subID, uint64_t itemIDX)
{
    const std::string sub = std::to_string(subID);
    switch (mainID) {
    case ShortcutID::FISHERY:
        // With the player at fishery 300, a subID of 400 goes to battle there, while 300 falls
        // through and only returns to the main UI.
        if (subID != CurrentFishery()) return GoBattle(subID, GameMode::PVE);
        [[fallthrough]];
    case ShortcutID::NONE: return StackManager::PopTo(StackedUI::mainUI);
    case ShortcutID::STORE: return OpenStackedUI(MenuID::STORE, sub);
    case ShortcutID::BAIT: return OpenBaitShortcut(subID);
    case ShortcutID::AQUARIUM: return OpenStackedUI(MenuID::AQUARIUM, sub);
    case ShortcutID::GEAR: return OpenStackedUI(MenuID::GEAR, sub, std::to_string(CurrentFishery()));
    case ShortcutID::FISHERYSTAR: return OpenStackedUI(MenuID::FISHERYSTAR, sub);
    case ShortcutID::CHAMP: return OpenStackedUI(MenuID::CHAMP, sub);
    case ShortcutID::RIVAL: return OpenStackedUI(MenuID::RIVAL, sub);
    case ShortcutID::SEASONPASS: return OpenStackedUI(MenuID::SEASONPASS, sub);
    case ShortcutID::EQUIP:
        // Anything but bait ends here, before OpenLoad, because only the callback below calls
        // EndLoad.
        if (SortID(subID) != SortID::BAIT) return;
        OpenLoad();
        return UIHooks::Current().equipBait(itemIDX, [this] { EndLoad(); });
    case ShortcutID::OPENUI_END: return;
    }
}

// Bait 0 opens the menu at the current fishery with no bait named. A known bait opens it at that
// bait's own fishery, and an unknown one opens nothing.
void UIManager::OpenBaitShortcut(uint16_t baitID)
{
    if (baitID == 0) return OpenStackedUI(MenuID::BAIT, std::to_string(CurrentFishery()));
    if (const ServerBaitData* bait = GameManager::ServerGD().GetBaitDataByID(baitID))
        OpenStackedUI(MenuID::BAIT, std::to_string(bait->FisheryID), std::to_string(bait->BaitID));
}

} // namespace tw
