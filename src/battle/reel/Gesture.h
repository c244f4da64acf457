#pragma once

#include "ui/sound/SoundManager.h"
#include "ui/sound/Vibration.h"

namespace tw {

/// Lets the player hear and feel that a strike or a swipe has hit.
inline void ConfirmGesture(AudioClip clip)
{
    constexpr int VIBRATION_MILLIS = 200;
    SoundManager::Instance()->PlayEffect(clip);
    Vibration::Instance()->VibrateOnTime(VIBRATION_MILLIS);
}

} // namespace tw
