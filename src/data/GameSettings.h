#pragma once

#include "engine/scene/Signal.h"

/// The player's settings. They live in the preference store alone, so a wipe restores their defaults: on, unless said
/// otherwise. Setting the value that one has already does nothing.
namespace tw::GameManager {

bool BGMusic();
void SetBGMusic(bool on);

bool SEffect();
void SetSEffect(bool on);

bool Vibration();
void SetVibration(bool on);

/// Keeps the screen awake. Off at first.
bool ScreenLock();
void SetScreenLock(bool on);

bool FreeCardpackNoti();
void SetFreeCardpackNoti(bool on);

bool ChampInfoNoti();
void SetChampInfoNoti(bool on);

bool EnergyFullNoti();
void SetEnergyFullNoti(bool on);

/// Event reminders.
bool PushNoti();
void SetPushNoti(bool on);

/// Event reminders also at night.
bool NightNoti();
void SetNightNoti(bool on);

/// Weights in pounds. The first read decides it: on for English in the USA.
bool PoundOn();
void SetPoundOn(bool on);

/// A changed setting asks for the positive (true) or the negative click sound.
Signal<bool>& OnSettingClick();

/// The music was switched. Raised after the click, for the background music and the map's ambient sounds.
Signal<bool>& OnBGMusic();

} // namespace tw::GameManager
