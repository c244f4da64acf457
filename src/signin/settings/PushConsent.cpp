/*
 * Stores the two consents and keeps their switches in step: push off takes night with it, and
 * night on brings push along. Each setter stores only its own value and leaves the other to the
 * handler of the switch it moves.
 */
#include "signin/settings/PushConsent.h"

#include "data/GameSettings.h"
#include "engine/ui/Toggle.h"
#include "foundation/Localization.h"
#include "foundation/UtcTime.h"
#include "platform/Platform.h"
#include "platform/WallClock.h"
#include "ui/popups/ToastManager.h"

namespace tw {

namespace {

void Announce(std::string_view key)
{
    const DateTime today = UtcTime::GetLocalDateTime(Platform::Clock().NowMillis());
    ToastManager::Instance()->SetToast(Localization::Get(key, today.ToString("yyyy.MM.dd")));
}

} // namespace

PushConsent PushConsent::Current()
{
    return {GameManager::PushNoti(), GameManager::NightNoti()};
}

void PushConsent::SetPush(bool on, Toggle& nightToggle)
{
    GameManager::SetPushNoti(on);
    // The chain ends here, as SetNight moves the push switch only when night goes on.
    if (!on) nightToggle.SetIsOn(false);
}

void PushConsent::SetNight(bool on, Toggle& pushToggle)
{
    GameManager::SetNightNoti(on);
    if (on) pushToggle.SetIsOn(true);
}

void PushConsent::AnnounceChange(PushConsent before, PushConsent after)
{
    // If both have changed, two toasts are requested, push first.
    if (before.push != after.push) Announce(after.push ? "pushwarn1" : "pushwarn2");
    if (before.night != after.night) Announce(after.night ? "pushwarn3" : "pushwarn4");
}

} // namespace tw
