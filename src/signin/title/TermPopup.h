#pragma once

#include "foundation/Singleton.h"

namespace tw {

class Toggle;

/// Asks for consent to the terms of service and the privacy policy before the first login, and about notifications.
/// It is not on the screen stack: the boot chain shows and destroys it.
class TermPopup : public CachedBehaviour {
public:
    static void Declare(Binder<TermPopup>& bind);

    static TermPopup& Create();

    /// Whether both consents are stored.
    static bool AlreadyAgree();

    /// Whether this popup has stored them.
    bool CheckAgree() const { return checkAgree; }

private:
    void OnTermValueChanged(bool on);
    void OnPrivacyValueChanged(bool on);
    void OnPushValueChanged(bool on);
    void OnNightPushValueChanged(bool on);
    void OnClickAgreeAll();
    void OnConfirmBtn();
    void OnCloseBtn();
    void OnClickViewTerm();
    void OnClickViewPrivacy();

    bool HasBothConsents() const;
    void Refresh();
    void Record();

    Ref<Toggle> termToggle;
    Ref<Toggle> privacyToggle;
    Ref<Toggle> pushToggle;
    Ref<Toggle> nightPushToggle;
    Ref<Toggle> agreeAllToggle;
    Ref<Node> blockingConfirmGO;
    Ref<Node> blockingAgreeGO;

    bool checkAgree = false;
};

} // namespace tw
