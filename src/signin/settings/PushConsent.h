#pragma once

namespace tw {

class Toggle;

/// Whether the player accepts event reminders, and whether also at night. The second needs the first.
struct PushConsent {
    bool push = false;
    bool night = false;

    static PushConsent Current();

    /// Each stores its setting, and moves the other switch where that must follow.
    static void SetPush(bool on, Toggle& nightToggle);
    static void SetNight(bool on, Toggle& pushToggle);

    /// Confirms each change in a toast with today's date.
    static void AnnounceChange(PushConsent before, PushConsent after);
};

} // namespace tw
