#pragma once

#include "foundation/Singleton.h"

namespace tw {

/// Leads a new player through the tutorial's guides. It lives in the fishing scene.
class GuideManager : public SingletonBehaviour<GuideManager> {
public:
    static void Declare(Binder<GuideManager>& bind);

    /// The last guide id that the server holds for the player; see core/rules/GuideRules.h. It outlasts the scene.
    static int32_t SavedGuideID();
    static void SetSavedGuideID(int32_t guideID);

    /// Whether a guide is playing; false outside the fishing scene.
    static bool IsPlaying() { return Instance() && Instance()->CheckPlaying(); }

    bool CheckPlaying() const { return isPlaying; }

    /// Whether a guide was playing or has been started. When not, the lobby's automatic popups are due.
    bool StartGuide() { return isPlaying; }

private:
    bool isPlaying = false;
};

} // namespace tw
