#pragma once

#include "engine/audio/AudioClip.h"
#include "foundation/Singleton.h"

namespace tw {

class SonarPanel;

/// From the float's landing to the fight: the wait for a bite, the choice to take it or not, and the fish's first run.
/// Its template is "HookPanel".
class Hook : public CachedBehaviour {
public:
    static void Declare(Binder<Hook>& bind);

    /// A fish bites after that many seconds; 0 leaves the wait to chance.
    void StartHook(float delayTime);

    /// The player sets the hook. Ignored while a cancel is on its way to the server.
    void OnHook();

    void OnClickCancel();
    void OnClickNext();

    uint32_t HookDamage() const { return hookDamage; }

private:
    void Awake() override;

    Routine OnHookset();
    static void OfferHookset();
    void OnCancelAnswered(bool accepted);
    void HookDelay();
    Routine FishFirstMove();
    void HidePanels();

    uint32_t hookDamage = 0;
    float waitingTime = 0;
    bool cancelling = false;
    AudioClip hookClip;
    Ref<Node> optionItemPanel;
    Ref<SonarPanel> sonarPanel;
    Ref<Node> cancelButton;
};

} // namespace tw
