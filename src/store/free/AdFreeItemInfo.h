#pragma once

#include "engine/scene/Component.h"

namespace tw {

class TextTimer;
enum class AdType;

/// The face of a lobby button that gives a reward for an advert: its title when the reward can be taken, else a
/// countdown. It hides outside the normal game mode, and once the day's rewards are used up.
class AdFreeItemInfo : public Behaviour {
public:
    static void Declare(Binder<AdFreeItemInfo>& bind);

    void Set(AdType type);
    void SetVisible(bool visible) { SetActive(visible); }

private:
    void Update() override;

    Ref<Node> titleGO;
    Ref<Node> timerGO;
    Ref<TextTimer> timer;
    Ref<Node> loadingGO;

    AdType _adType{};
    bool _checkLoading = false;
};

} // namespace tw
