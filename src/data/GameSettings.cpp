/*
 * Reads and writes the player's switches straight from the preferences, with no copy in memory.
 * Setters go through Store, which compares with IsOn and writes only a real change; some of them
 * then raise a signal for the click sound, and the music switch raises a second one.
 */
#include "data/GameSettings.h"

#include "foundation/Localization.h"
#include "foundation/MUtil.h"
#include "foundation/PrefKey.h"
#include "foundation/Singleton.h"

namespace tw {

namespace {

struct SettingSignals : Singleton<SettingSignals> {
    Signal<bool> click;
    Signal<bool> music;
};

bool IsOn(PrefKey key)
{
    // Only exactly 1 counts as on here, while for the other keys any number but 0 does: a stored 2
    // is off for PoundOn and on for BGMusic.
    if (key == PrefKey::PoundOn) return Prefs::GetInt(key) == 1;
    const bool isOnAtFirst = key != PrefKey::ScreenLock;
    // The bool serves as the fallback number, 0 for ScreenLock and 1 for the rest.
    return Prefs::GetInt(key, isOnAtFirst) != 0;
}

/// Whether that changed anything.
bool Store(PrefKey key, bool on)
{
    // This compares with the effective value, default included: switching on a BGMusic that was
    // never stored writes nothing.
    if (IsOn(key) == on) return false;
    Prefs::SetInt(key, on);
    return true;
}

} // namespace

bool GameManager::BGMusic()
{
    return IsOn(PrefKey::BGMusic);
}

void GameManager::SetBGMusic(bool on)
{
    if (!Store(PrefKey::BGMusic, on)) return;
    // The value is stored before either signal, so a listener that calls BGMusic() gets the new
    // state.
    OnSettingClick()(on);
    OnBGMusic()(on);
}

bool GameManager::SEffect()
{
    return IsOn(PrefKey::SEffect);
}

void GameManager::SetSEffect(bool on)
{
    // Store stands first in the condition, so that switching off is saved too, though only
    // switching on clicks.
    if (Store(PrefKey::SEffect, on) && on) OnSettingClick()(on);
}

bool GameManager::Vibration()
{
    return IsOn(PrefKey::Vibration);
}

void GameManager::SetVibration(bool on)
{
    if (Store(PrefKey::Vibration, on)) OnSettingClick()(on);
}

bool GameManager::ScreenLock()
{
    return IsOn(PrefKey::ScreenLock);
}

void GameManager::SetScreenLock(bool on)
{
    if (Store(PrefKey::ScreenLock, on)) OnSettingClick()(on);
}

bool GameManager::FreeCardpackNoti()
{
    return IsOn(PrefKey::FreeCardpackNoti);
}

void GameManager::SetFreeCardpackNoti(bool on)
{
    Store(PrefKey::FreeCardpackNoti, on);
}

bool GameManager::ChampInfoNoti()
{
    return IsOn(PrefKey::ChampInfoNoti);
}

void GameManager::SetChampInfoNoti(bool on)
{
    Store(PrefKey::ChampInfoNoti, on);
}

bool GameManager::EnergyFullNoti()
{
    return IsOn(PrefKey::EnergyFullNoti);
}

void GameManager::SetEnergyFullNoti(bool on)
{
    Store(PrefKey::EnergyFullNoti, on);
}

bool GameManager::PushNoti()
{
    return IsOn(PrefKey::PushNoti);
}

void GameManager::SetPushNoti(bool on)
{
    Store(PrefKey::PushNoti, on);
}

bool GameManager::NightNoti()
{
    return IsOn(PrefKey::NightNoti);
}

void GameManager::SetNightNoti(bool on)
{
    Store(PrefKey::NightNoti, on);
}

bool GameManager::PoundOn()
{
    // The choice is written down at once, so a later change of country or language does not flip
    // the unit. USA with EN stores 1, USA with another language stores 0.
    if (!Prefs::HasKey(PrefKey::PoundOn))
        Prefs::SetInt(PrefKey::PoundOn, MUtil::GetCountryCode() == "USA" && Localization::PreferredLanguage() == "EN");
    return IsOn(PrefKey::PoundOn);
}

void GameManager::SetPoundOn(bool on)
{
    if (Store(PrefKey::PoundOn, on)) OnSettingClick()(on);
}

Signal<bool>& GameManager::OnSettingClick()
{
    return SettingSignals::Instance().click;
}

Signal<bool>& GameManager::OnBGMusic()
{
    return SettingSignals::Instance().music;
}

} // namespace tw
