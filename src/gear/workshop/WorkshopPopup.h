#pragma once

#include "engine/audio/AudioClip.h"
#include "ui/stack/AnimatedPopup.h"

namespace tw {

/// The base of the popups that change gear. Each does one job at a time, during which its button is covered and it does
/// not close.
class WorkshopPopup : public AnimatedPopup {
public:
    static void Declare(Binder<WorkshopPopup>& bind);

    void Close() override;

protected:
    bool Processing() const { return processing; }

    /// Whether a job may begin: none is under way, and the popup is neither opening nor closing.
    bool Ready() const { return !processing && ButtonActivity(); }

    /// Also plays the job's sound.
    void BeginJob();
    void EndJob();

    /// Keeps the button covered between jobs too. The cover is only a look: taps go through it.
    void SetUnavailable(bool value);

    /// Plays the effect that crowns a job.
    void Celebrate();

private:
    void UpdateCover() { blockingBtnGO->SetActive(processing || unavailable); }

    Ref<Node> blockingBtnGO;
    Ref<Node> successFx;
    AudioClip effectClip;

    bool processing = false;
    bool unavailable = false;
};

} // namespace tw
